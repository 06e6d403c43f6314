// Every registered screen, opened in the main window as the program opens it.

#include "tests/screens/desk.h"

#include "app/frmmain1.h"
#include "app/launchers/launcher.h"
#include "common/screenregistry.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QDateTimeEdit>
#include <QScrollBar>

#include <cmath>
#include <map>

namespace {

using desk::DeskTest;

// Opens the registered screens through the main window, as a user would, and measures what Qt laid
// out: how many windows exist, where their frames lie, whether buttons can be reached and whether
// captions can be read. A test builds the main window first, opens a screen by name or by raising
// a module button, reads its geometry, then unloads it and lets settle clear the event queue
// before the next one. everyView repeats a check over tab pages and launcher panels. The geometry
// is only meaningful once pending layout events have run, which is why settle sits between an
// action and its measurement.
class ScreensTest : public DeskTest {
protected:
    // Every registered screen but the main window, which is the desk itself.
    static QStringList screens()
    {
        QStringList names = registeredScreens();
        // The comparison is case-sensitive and a name that is not found is ignored, so this
        // spelling must match the registry's or the main window would stay in the list.
        names.removeAll(QStringLiteral("frmmain1"));
        return names;
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        // processEvents alone can leave deleteLater requests pending, because Qt holds them back
        // for the right event loop level. Sending them explicitly, with a null receiver for every
        // object, makes closed windows really go before they are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The screens that open in the main window: all but the shell's own windows.
    static QStringList childScreens()
    {
        QStringList names = screens();
        for (const QString &own : desk::ownWindows())
            names.removeAll(own);
        return names;
    }
    // Runs `check` on the screen as it opened, then on each page of its tab controls and each
    // panel of a launcher, every one shown in turn.
    template <class Check>
    static void everyView(forms::Form &f, Check check)
    {
        // The page already in front is checked here and again at its own index below, so a strip
        // of 3 pages gives 4 checks.
        check();
        for (forms::Control *c : f.Controls()) {
            auto *tabs = qobject_cast<forms::TabStrip *>(c);
            // Visibility is asked when the loop reaches the strip, so one lying on a page that is
            // not in front at that moment is passed over.
            if (!tabs || !tabs->isVisibleTo(&f))
                continue;
            for (int i = 0; i < tabs->Tabs(); ++i) {
                SCOPED_TRACE(tabs->TabCaption(i).toStdString());
                tabs->setTab(i);
                settle();
                check();
            }
        }
        // For a screen that is no launcher the cast gives null and the panels are skipped. A panel
        // is brought up by a hand-made action given to runEntry, so no button has to be found for
        // it.
        if (auto *launcher = qobject_cast<launchers::Launcher *>(&f)) {
            for (const launchers::PanelDef &panel : launcher->table().panels) {
                SCOPED_TRACE(panel.name.toStdString());
                launchers::EntryAction show;
                show.kind = launchers::EntryAction::Panel;
                show.target = panel.name;
                launcher->runEntry(show);
                settle();
                check();
            }
        }
    }
    // The control lies wholly inside every container up to the window's content, and scrolling the
    // content brings it wholly into view.
    static bool reachable(forms::Form &f, QWidget *c)
    {
        // A widget's geometry is in its parent's coordinates, hence the comparison with a
        // rectangle at 0,0. A button at x 90, 20 wide, in a frame 100 wide ends at 109 and fails.
        // The walk stops at the content area, since content larger than the viewport is allowed
        // and is dealt with by scrolling. A control outside the content area ends at a null parent
        // and fails.
        for (QWidget *w = c; w && w != f.contentArea(); w = w->parentWidget()) {
            QWidget *p = w->parentWidget();
            if (!p || !QRect(QPoint(0, 0), p->size()).contains(w->geometry()))
                return false;
        }
        auto *scroll = qobject_cast<QScrollArea *>(f.contentScroller());
        // Zero margins replace Qt's default of 50 pixels, so the content moves only as far as the
        // control needs.
        scroll->ensureWidgetVisible(c, 0, 0);
        // Mapped after the scrolling, because the scroll changes the control's place in the
        // viewport. A control larger than the viewport cannot pass.
        const QRect inView(c->mapTo(scroll->viewport(), QPoint(0, 0)), c->size());
        return scroll->viewport()->rect().contains(inView);
    }
};

TEST_F(ScreensTest, EveryScreenOpensInOneWindowAndLeavesNoneBehindWhenClosed)
{
    mainWindow();
    // An empty or shrunken registry would let the loops below pass without testing much, so at
    // least 31 screens are required.
    ASSERT_GT(screens().size(), 30);
    // Each screen is opened four times: twice in a row, to catch what its own closing leaves
    // behind, and again in a second round, after all the others have been open.
    for (int round = 1; round <= 2; ++round) {
        for (const QString &name : screens()) {
            SCOPED_TRACE(name.toStdString() + " round " + std::to_string(round));
            for (int time = 1; time <= 2; ++time) {
                forms::Form *f = open(name);
                ASSERT_NE(f, nullptr) << "its load closed it";
                EXPECT_TRUE(f->isVisible());
                EXPECT_EQ(windowsOf(*f), 1);
                ASSERT_TRUE(f->Unload());
                settle();
                // The form is still read here after its unload and the deferred deletions, so this
                // relies on Unload ending the window but not the form object.
                EXPECT_EQ(windowsOf(*f), 0);
                EXPECT_EQ(subWindows(), 0);
            }
        }
    }
}

TEST_F(ScreensTest, EveryScreenOpensInsideTheMainWindowsAreaWithEveryButtonWithinReach)
{
    for (QSize size : {QSize(1280, 1024), QSize(1024, 768)}) {
        mainWindow(size);
        const QRect room = area()->viewport()->rect();
        // Stops with one clear failure when the area has no sensible size, instead of one for
        // every screen.
        ASSERT_GT(room.width(), 600);
        for (const QString &name : childScreens()) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size.width()));
            forms::Form *f = open(name);
            ASSERT_NE(f, nullptr);
            ASSERT_NE(f->subWindow(), nullptr);
            // A subwindow's geometry is in the coordinates of the area's viewport, the same as
            // room, so the two compare directly.
            const QRect frame = f->subWindow()->geometry();
            EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                              << frame.height() << " in " << room.width() << "x" << room.height();
            // Buttons, and the check boxes of a view that has no button (the bill outline).
            int buttons = 0;
            // The count runs on over all views, so a button outside the tabs is counted once per
            // view. Only zero or not zero matters.
            everyView(*f, [f, &buttons] {
                for (forms::Control *c : f->Controls()) {
                    auto *b = qobject_cast<forms::CommandButton *>(c);
                    auto *tick = qobject_cast<forms::CheckBox *>(c);
                    if ((!b && !tick) || !c->isVisibleTo(f))
                        continue;
                    ++buttons;
                    EXPECT_TRUE(reachable(*f, c)) << c->Name().toStdString() << " "
                                                  << (b ? b->Caption() : tick->Caption()).toStdString();
                }
            });
            // With nothing visible to check, the loop above would pass without having proved
            // anything.
            EXPECT_GT(buttons, 0);
            f->Unload();
            settle();
        }
    }
}

// At 1280x1024 every window opens whole inside the free area of the main window: a design larger
// than the area is shown smaller, so no scroll bar hides part of it; every date and time shows whole.
TEST_F(ScreensTest, AtTwelveEightyEveryWindowOpensWholeInsideTheFreeArea)
{
    mainWindow(QSize(1280, 1024));
    const QRect room = area()->viewport()->rect();
    for (const QString &name : childScreens()) {
        SCOPED_TRACE(name.toStdString());
        forms::Form *f = open(name);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->subWindow(), nullptr);
        settle();
        const QRect frame = f->subWindow()->geometry();
        EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height() << " in " << room.width() << "x" << room.height();
        auto *scroll = qobject_cast<QScrollArea *>(f->contentScroller());
        ASSERT_NE(scroll, nullptr);
        // The bars are read after settle, as the scroll area shows or hides them during layout.
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "scale " << f->contentScale();
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "scale " << f->contentScale();
        EXPECT_LE(f->contentScale(), 1.0);
        // Only the view that opened is measured here; pickers on other pages are measured by the
        // caption test, which goes through everyView.
        for (forms::Control *c : f->Controls()) {
            auto *picker = qobject_cast<forms::DTPicker *>(c);
            if (!picker || !picker->isVisibleTo(f))
                continue;
            EXPECT_GE(picker->editor()->width(), picker->editor()->minimumSizeHint().width())
                << picker->Name().toStdString() << " " << picker->editor()->text().toStdString();
        }
        f->Unload();
        settle();
    }
}

TEST_F(ScreensTest, LaunchersOpenedFromTheModuleButtonsLieInsideTheAreaAndNeverExactlyOverEachOther)
{
    for (QSize size : {QSize(1280, 1024), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        frmmain1 &main = mainWindow(size);
        const QRect room = area()->viewport()->rect();
        // Made anew for each window size, while within one size the launchers all stay open, so
        // every new one is compared with all those before it.
        std::map<std::pair<int, int>, QString> corners;
        for (const frmmain1::Module &m : frmmain1::modules()) {
            // Dropping seven characters leaves the button's number: Command12 gives 12. A name
            // without a number after them would give 0.
            main.Command(QString::fromLatin1(m.button).mid(7).toInt())->raiseClick();
            settle();
            forms::Form *launcher = existingScreen(QString::fromLatin1(m.launcher));
            ASSERT_NE(launcher, nullptr) << m.launcher;
            ASSERT_NE(launcher->subWindow(), nullptr) << m.launcher;
            const QRect frame = launcher->subWindow()->geometry();
            EXPECT_TRUE(room.contains(frame)) << m.launcher;
            const auto corner = std::make_pair(frame.x(), frame.y());
            // Only an identical top left corner fails; partial overlap is accepted. The corner is
            // counted before it is stored below, or each launcher would collide with itself.
            EXPECT_EQ(corners.count(corner), 0u) << m.launcher << " lies over " << corners[corner].toStdString();
            corners[corner] = QString::fromLatin1(m.launcher);
        }
        // Catches a button that brought up a window already open instead of one of its own.
        EXPECT_EQ(subWindows(), int(frmmain1::modules().size()));
        for (const frmmain1::Module &m : frmmain1::modules())
            existingScreen(QString::fromLatin1(m.launcher))->Unload();
        settle();
        EXPECT_EQ(subWindows(), 0);
    }
}

// The excise launcher opens its registers as windows of their own: at 1280x1024 such a window opens
// whole in the main window's free area, beside the module buttons, never over them.
TEST_F(ScreensTest, AWindowOfItsOwnOpensInTheFreeAreaBesideTheModuleButtons)
{
    frmmain1 &main = mainWindow(QSize(1280, 1024));
    // The button is found through its launcher's name, so renumbering the buttons does not matter.
    // If no module matches, nothing is raised and the null check below reports it.
    for (const frmmain1::Module &m : frmmain1::modules())
        if (QString::fromLatin1(m.launcher) == QLatin1String("FRMmoduleEXCISE"))
            main.Command(QString::fromLatin1(m.button).mid(7).toInt())->raiseClick();
    settle();
    auto *launcher = qobject_cast<launchers::Launcher *>(existingScreen(QStringLiteral("FRMmoduleEXCISE")));
    ASSERT_NE(launcher, nullptr);
    ASSERT_NE(launcher->button(QStringLiteral("CMDRG23PART1PART2")), nullptr);
    launcher->button(QStringLiteral("CMDRG23PART1PART2"))->raiseClick();
    settle();
    forms::Form *rg23 = existingScreen(QStringLiteral("frmCombinedAccoutCreditRegister"));
    ASSERT_NE(rg23, nullptr);
    ASSERT_EQ(rg23->subWindow(), nullptr) << "a window of its own";
    // The register is a top-level window whose frame is in screen coordinates, so the area has to
    // be mapped to the screen before the two can be compared.
    const QRect freeArea(area()->viewport()->mapToGlobal(QPoint(0, 0)), area()->viewport()->size());
    const QRect frame = rg23->frameGeometry();
    EXPECT_TRUE(freeArea.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height() << " in " << freeArea.x() << "," << freeArea.y() << " "
                                          << freeArea.width() << "x" << freeArea.height();
    for (const frmmain1::Module &m : frmmain1::modules()) {
        const QRect button(main.Command(QString::fromLatin1(m.button).mid(7).toInt())->mapToGlobal(QPoint(0, 0)),
                           main.Command(QString::fromLatin1(m.button).mid(7).toInt())->size());
        EXPECT_FALSE(frame.intersects(button)) << m.button;
    }
    rg23->Unload();
    launcher->Unload();
    settle();
}

// What a caption needs to show whole at the font it is shown in.
bool showsWhole(QLabel *l)
{
    const QFontMetrics fm(l->font());
    const QString text = l->text();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Without word wrap a line has to fit as it stands; with it, only the single words do,
        // tested next.
        if (!l->wordWrap() && fm.horizontalAdvance(line) > l->width())
            return false;
        // Wrapping breaks at spaces, so a word of 70 pixels in a label 60 wide is cut however high
        // the label is.
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > l->width())
                return false;
    }
    // Covers the other direction: text that wraps to 45 pixels of height does not fit in a label
    // 30 high.
    return l->heightForWidth(l->width()) <= l->height();
}

// The WCAG contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        // Undoes the sRGB curve, since the weights below apply to linear light.
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The commonest colour of the window's picture under the rectangle: what a caption lies on.
QColor backgroundUnder(const QImage &shot, const QRect &r)
{
    std::map<QRgb, int> count;
    // Every second pixel both ways is enough to find the majority: 500 samples for a caption of
    // 100 by 20. The result is the background as long as the letters cover less than it does.
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            if (shot.rect().contains(x, y))
                ++count[shot.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (const auto &[rgb, n] : count)
        if (n > most) {
            best = rgb;
            most = n;
        }
    return QColor(best);
}

// A control that takes input (a caption must not lie over one).
bool takesInput(forms::Control *c)
{
    // Labels are not in the list, so one caption lying over another is not reported.
    return qobject_cast<forms::TextBox *>(c) || qobject_cast<forms::ComboBox *>(c) ||
           qobject_cast<forms::ListBox *>(c) || qobject_cast<forms::CheckBox *>(c) ||
           qobject_cast<forms::OptionButton *>(c) || qobject_cast<forms::CommandButton *>(c) ||
           qobject_cast<forms::DTPicker *>(c) || qobject_cast<forms::ListView *>(c);
}

// Every caption shown now: whole, inside its container, over no control that takes input, and
// (while enabled) standing out from what it lies on.
void checkCaptions(forms::Form &f)
{
    // One picture serves all captions of the view, so the view must be settled before the call and
    // must not change during it.
    const QImage shot = f.contentArea()->grab().toImage();
    for (forms::Control *c : f.Controls()) {
        if (!c->isVisibleTo(&f))
            continue;
        const std::string control = c->Name().toStdString();
        QAbstractButton *box = nullptr;
        if (auto *l = qobject_cast<forms::Label *>(c)) {
            if (l->label()->text().isEmpty())
                continue;
            EXPECT_TRUE(showsWhole(l->label()))
                << control << " \"" << l->Caption().toStdString() << "\" in " << l->width() << "x" << l->height();
            if (l->isEnabled()) {
                // Mapped to the content area because that is the widget the picture was taken of.
                const QRect r(l->mapTo(f.contentArea(), QPoint(0, 0)), l->size());
                const QColor text = l->label()->palette().color(QPalette::WindowText);
                // Grey 128 on white gives about 3.9 and passes; grey 192 on white gives about 1.8
                // and fails.
                EXPECT_GE(contrast(text, backgroundUnder(shot, r)), 3.0) << control;
            }
        } else if (auto *picker = qobject_cast<forms::DTPicker *>(c)) {
            // The whole date and time of an afternoon (two-digit hours), inside the margins the
            // line edit keeps on either side.
            QDateTimeEdit *edit = picker->editor();
            // The inner line edit is measured, not the whole editor, whose width also holds its
            // button.
            const QLineEdit *line = edit->findChild<QLineEdit *>();
            ASSERT_NE(line, nullptr);
            // A fixed date and the C locale keep the result independent of the day, the screen's
            // value and the machine's language.
            const QString text =
                QLocale::c().toString(QDateTime(QDate(2026, 12, 27), QTime(17, 45, 30)), edit->displayFormat());
            EXPECT_GE(line->width() - 4, QFontMetrics(edit->font()).horizontalAdvance(text))
                << control << " \"" << text.toStdString() << "\" in " << line->width();
        } else if (qobject_cast<forms::CheckBox *>(c) || qobject_cast<forms::OptionButton *>(c)) {
            box = c->findChild<QAbstractButton *>();
            if (box->text().isEmpty())
                continue;
            // The size hint includes the indicator beside the text, so a width that fits the text
            // alone is not enough.
            EXPECT_GE(c->width(), box->sizeHint().width()) << control << " \"" << box->text().toStdString() << "\"";
        } else {
            // Other controls leave here, so the container and overlap checks below apply only to
            // labels, pickers, check boxes and option buttons.
            continue;
        }
        EXPECT_TRUE(QRect(QPoint(0, 0), c->parentWidget()->size()).contains(c->geometry()))
            << control << " is cut by its container";
        // Only siblings are compared, since their geometries share one parent's coordinates. The
        // control itself is left out because a check box or picker also takes input.
        for (QObject *o : c->parentWidget()->children()) {
            auto *n = qobject_cast<forms::Control *>(o);
            if (n && n != c && n->isVisibleTo(&f) && takesInput(n))
                EXPECT_FALSE(n->geometry().intersects(c->geometry()))
                    << control << " lies over " << n->Name().toStdString();
        }
    }
}

TEST_F(ScreensTest, EveryCaptionOfEveryScreenShowsWholeAtTheFontInUseAndStandsOutFromItsBackground)
{
    mainWindow();
    // Uses screens, not childScreens, so windows that open on their own are covered too.
    for (const QString &name : screens()) {
        SCOPED_TRACE(name.toStdString());
        forms::Form *f = open(name);
        ASSERT_NE(f, nullptr);
        settle();
        everyView(*f, [f] { checkCaptions(*f); });
        f->Unload();
        settle();
    }
}

} // namespace
