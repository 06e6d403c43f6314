#include "common/framework.h"

#include "app/runstate.h"
#include "common/dataaccess.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/system/system.h"

namespace {

FormLayoutRecord g_layout;

} // namespace

FormLayoutRecord &FormLayout() { return g_layout; }

void resetFormLayout() { g_layout = FormLayoutRecord(); }

void PrepareForm(forms::Form &form)
{
    try {
        form.setCaption(app::CurrentModuleName + app::YearCaption);

        // Settings are read at every call: a change on the settings screen shows in the next window.
        data::Recordset settings(app::CompanyConnection(), QStringLiteral("select * from utility"));
        const rt::Variant state = settings.value(QStringLiteral("E"));
        if (!state.isNull() && state.toString() == QLatin1String("N"))
            form.setWindowState(forms::vbNormal);
        else
            form.setWindowState(forms::vbMaximized);

        g_layout.ResizeEnabled = true;

        if (!app::BasePath.isEmpty()) {
            const QString picture = sys::resolvePath(app::BasePath + QStringLiteral("\\pictures\\back.jpg"));
            const QPixmap pixmap = forms::LoadPicture(picture);
            if (pixmap.isNull()) rt::raise(53, QStringLiteral("File not found"));
            form.setPicture(pixmap);
        }

        RecordControlLayout(form);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void RecordControlLayout(forms::Form &form)
{
    const auto &controls = form.Controls();
    g_layout.ControlCount = int(controls.size());
    g_layout.LayoutHeight = form.Height();
    g_layout.LayoutWidth = form.Width();

    const size_t entries = controls.size() + 1;
    g_layout.LayoutTops.assign(entries, 0);
    g_layout.LayoutLefts.assign(entries, 0);
    g_layout.LayoutBottoms.assign(entries, 0);
    g_layout.LayoutRights.assign(entries, 0);

    g_layout.LayoutIndex = 1;
    for (forms::Control *c : controls) {
        const int i = g_layout.LayoutIndex;
        if (auto *line = qobject_cast<forms::Line *>(c)) {
            g_layout.LayoutTops[i] = line->Y1();
            g_layout.LayoutLefts[i] = line->X1();
            g_layout.LayoutBottoms[i] = line->Y2();
            g_layout.LayoutRights[i] = line->X2();
        } else {
            g_layout.LayoutTops[i] = c->Top();
            g_layout.LayoutLefts[i] = c->Left();
        }
        ++g_layout.LayoutIndex;
    }
    g_layout.LayoutIndex = 1;
}

void ResizeFormControls(forms::Form &form)
{
    if (!g_layout.ResizeEnabled) return;
    if (form.WindowState() != forms::vbMaximized) {
        // Once a window is seen normal or minimised no window scales until the next PrepareForm.
        g_layout.ResizeEnabled = false;
        return;
    }
    g_layout.ResizedHeight = form.Height();
    g_layout.ResizedWidth = form.Width();
    if (g_layout.LayoutHeight <= 0 || g_layout.LayoutWidth <= 0) return;
    g_layout.HeightRatio = g_layout.ResizedHeight / g_layout.LayoutHeight;
    g_layout.WidthRatio = g_layout.ResizedWidth / g_layout.LayoutWidth;
    // Windows are only ever enlarged, never shrunk.
    if (g_layout.HeightRatio <= 1 || g_layout.WidthRatio <= 1) return;

    const double hr = g_layout.HeightRatio, wr = g_layout.WidthRatio;
    g_layout.LayoutIndex = 1;
    for (forms::Control *c : form.Controls()) {
        const int i = g_layout.LayoutIndex;
        const bool recorded = i <= g_layout.ControlCount && i < int(g_layout.LayoutTops.size());
        if (auto *line = qobject_cast<forms::Line *>(c)) {
            if (recorded)
                line->setPoints(wr * g_layout.LayoutLefts[i], hr * g_layout.LayoutTops[i],
                                wr * g_layout.LayoutRights[i], hr * g_layout.LayoutBottoms[i]);
        } else {
            const double height = c->Height() * hr;
            const double width = c->Width() * wr;
            if (recorded)
                c->Move(wr * g_layout.LayoutLefts[i], hr * g_layout.LayoutTops[i], width, height);
            else
                c->Move(c->Left(), c->Top(), width, height);
            c->setFontName(QStringLiteral("Courier New"));
            c->setFontSize((c->FontSize() + 1) * hr);
            c->setFontBold(true);
            c->setBackColor(ResizedBackColor);
        }
        ++g_layout.LayoutIndex;
    }
    g_layout.LayoutIndex = 1;

    RecordControlLayout(form);
}
