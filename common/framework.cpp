/*
 * Sets up a screen when it loads and scales its controls when it is enlarged. PrepareForm applies
 * the caption, window state and picture, then has RecordControlLayout store the window size and
 * control positions in run::FormLayout. ResizeFormControls divides the current size by the stored
 * one, scales the controls and records the result as the next starting point. Controls are matched
 * to their stored positions by their place in form.Controls() alone, so that order must stay the
 * same between recording and resizing.
 */
#include "common/framework.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/system/system.h"

void PrepareForm(forms::Form &form)
{
    try {
        form.setCaption(run::CurrentModuleName + run::YearCaption);

        // Settings are read at every call: a change on the settings screen shows in the next window.
        data::Recordset settings(run::CompanyConnection(), QStringLiteral("select * from utility"));
        const rt::Variant state = settings.value(QStringLiteral("E"));
        // Only the exact text N gives a normal window; Null or another value maximises it.
        if (!state.isNull() && state.toString() == QLatin1String("N"))
            form.setWindowState(forms::vbNormal);
        else
            form.setWindowState(forms::vbMaximized);

        run::FormLayout.ResizeEnabled = true;

        if (!run::BasePath.isEmpty()) {
            const QString picture = sys::resolvePath(run::BasePath + QStringLiteral("\\pictures\\back.jpg"));
            const QPixmap pixmap = forms::LoadPicture(picture);
            if (pixmap.isNull()) rt::raise(53, QStringLiteral("File not found"));
            form.setPicture(pixmap);
        }

        // Recorded last, so an error in an earlier step leaves run::FormLayout holding the
        // previous sizes and positions.
        RecordControlLayout(form);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void RecordControlLayout(forms::Form &form)
{
    const auto &controls = form.Controls();
    run::FormLayout.ControlCount = int(controls.size());
    run::FormLayout.LayoutHeight = form.Height();
    run::FormLayout.LayoutWidth = form.Width();

    // Indexes run from 1, so three controls need four entries and entry 0 stays unused.
    const size_t entries = controls.size() + 1;
    run::FormLayout.LayoutTops.assign(entries, 0);
    run::FormLayout.LayoutLefts.assign(entries, 0);
    run::FormLayout.LayoutBottoms.assign(entries, 0);
    run::FormLayout.LayoutRights.assign(entries, 0);

    run::FormLayout.LayoutIndex = 1;
    for (forms::Control *c : controls) {
        const int i = run::FormLayout.LayoutIndex;
        if (auto *line = qobject_cast<forms::Line *>(c)) {
            run::FormLayout.LayoutTops[i] = line->Y1();
            run::FormLayout.LayoutLefts[i] = line->X1();
            run::FormLayout.LayoutBottoms[i] = line->Y2();
            run::FormLayout.LayoutRights[i] = line->X2();
        } else {
            // Bottoms and rights stay 0 here; the resize takes height and width from the control
            // itself.
            run::FormLayout.LayoutTops[i] = c->Top();
            run::FormLayout.LayoutLefts[i] = c->Left();
        }
        ++run::FormLayout.LayoutIndex;
    }
    run::FormLayout.LayoutIndex = 1;
}

void ResizeFormControls(forms::Form &form)
{
    if (!run::FormLayout.ResizeEnabled) return;
    if (form.WindowState() != forms::vbMaximized) {
        // Once a window is seen normal or minimised no window scales until the next PrepareForm.
        run::FormLayout.ResizeEnabled = false;
        return;
    }
    run::FormLayout.ResizedHeight = form.Height();
    run::FormLayout.ResizedWidth = form.Width();
    if (run::FormLayout.LayoutHeight <= 0 || run::FormLayout.LayoutWidth <= 0) return;
    run::FormLayout.HeightRatio = run::FormLayout.ResizedHeight / run::FormLayout.LayoutHeight;
    run::FormLayout.WidthRatio = run::FormLayout.ResizedWidth / run::FormLayout.LayoutWidth;
    // Windows are only ever enlarged, never shrunk.
    if (run::FormLayout.HeightRatio <= 1 || run::FormLayout.WidthRatio <= 1) return;

    // A height recorded as 6000 and now 12000 gives hr = 2: a top of 500 becomes 1000 and a font
    // size of 8 becomes (8 + 1) * 2 = 18.
    const double hr = run::FormLayout.HeightRatio, wr = run::FormLayout.WidthRatio;
    run::FormLayout.LayoutIndex = 1;
    for (forms::Control *c : form.Controls()) {
        const int i = run::FormLayout.LayoutIndex;
        // A control added since the recording has no entry: it grows where it stands, and a line
        // stays as it is.
        const bool recorded = i <= run::FormLayout.ControlCount && i < int(run::FormLayout.LayoutTops.size());
        if (auto *line = qobject_cast<forms::Line *>(c)) {
            if (recorded)
                line->setPoints(wr * run::FormLayout.LayoutLefts[i], hr * run::FormLayout.LayoutTops[i],
                                wr * run::FormLayout.LayoutRights[i], hr * run::FormLayout.LayoutBottoms[i]);
        } else {
            const double height = c->Height() * hr;
            const double width = c->Width() * wr;
            if (recorded)
                c->Move(wr * run::FormLayout.LayoutLefts[i], hr * run::FormLayout.LayoutTops[i], width, height);
            else
                c->Move(c->Left(), c->Top(), width, height);
            c->setFontName(QStringLiteral("Courier New"));
            c->setFontSize((c->FontSize() + 1) * hr);
            c->setFontBold(true);
            c->setBackColor(ResizedBackColor);
        }
        ++run::FormLayout.LayoutIndex;
    }
    run::FormLayout.LayoutIndex = 1;

    // Sizes and fonts were scaled from their current values, so the enlarged window must become
    // the new base; otherwise a second resize event at the same size would enlarge them again.
    RecordControlLayout(form);
}
