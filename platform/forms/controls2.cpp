/*
 * Wraps Qt widgets as form controls: a date picker, progress bar, status bar, tab strip, list and
 * tree, each an inner Qt widget (or labels) inside a Control. Programmatic setters update the
 * stored state and the widget together, often with the widget's signals blocked, while user
 * actions arrive through Qt signals and go out through callbacks such as Change, TabClick and
 * ItemClick. The picker, tab strip and list keep their own value, current index or model, and the
 * Qt widget is refreshed from that. List items, list columns and status panels are numbered from 1
 * by callers; tabs, list sub-items and the sort key count from 0.
 */
#include "platform/forms/controls2.h"

#include "platform/forms/form.h"
#include "platform/runtime/colour.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPixmapCache>
#include <QProgressBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

namespace forms {

// ---- DTPicker

namespace {
QDateTime toQt(rt::Date d)
{
    return QDateTime(QDate(d.year(), d.month(), d.day()), QTime(d.hour(), d.minute(), d.second()), Qt::UTC);
}
// Carries whole seconds only, so milliseconds in the editor are dropped and cannot make two
// otherwise equal values differ in userChanged.
rt::Date fromQt(const QDateTime &dt)
{
    return rt::Date::fromYmdHms(dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                                dt.time().minute(), dt.time().second());
}
// The run time's custom format letters differ from Qt's in the AM/PM marker.
QString qtPattern(QString f)
{
    f.replace(QLatin1String("tt"), QLatin1String("AP"));
    return f;
}
} // namespace

DTPicker::DTPicker(QWidget *parent) : Control(parent)
{
    m_edit = new QDateTimeEdit(this);
    // The picker holds a day and a clock time as typed, in no zone: kept as UTC, every set and
    // read skips the local zone's rules (a file read on each change) and no day falls in a gap.
    m_edit->setTimeSpec(Qt::UTC);
    m_edit->setCalendarPopup(true);
    setInner(m_edit);
    // The starting value is set and shown before dateTimeChanged is connected, so building the
    // control never raises Change.
    m_value = rt::Date::today();
    {
        QSignalBlocker b(m_edit);
        m_edit->setDateTime(toQt(m_value));
    }
    applyFormat();
    connect(m_edit, &QDateTimeEdit::dateTimeChanged, this, [this] { userChanged(); });
}

void DTPicker::applyFormat()
{
    // Changing the display format can make the editor alter or re-announce its date. Signals stay
    // blocked until m_value has been put back at the end, so a format change neither raises Change
    // nor loses the parts the new format hides.
    QSignalBlocker b(m_edit);
    switch (m_format) {
    case dtpTime:
        m_edit->setCalendarPopup(false);
        m_edit->setDisplayFormat(QStringLiteral("h:mm:ss AP"));
        break;
    case dtpCustom:
        // The calendar is offered unless the pattern has an hour and no lower-case day. "HH:mm"
        // gets none, "dd/MM/yyyy HH:mm" gets one because of its d, and an empty pattern gets one
        // because it falls back to a plain date.
        m_edit->setCalendarPopup(!m_custom.contains('h', Qt::CaseInsensitive) || m_custom.contains('d'));
        m_edit->setDisplayFormat(qtPattern(m_custom.isEmpty() ? QStringLiteral("dd/MM/yyyy") : m_custom));
        break;
    case dtpLongDate:
        m_edit->setCalendarPopup(true);
        m_edit->setDisplayFormat(QStringLiteral("dddd, d MMMM yyyy"));
        break;
    default:
        m_edit->setCalendarPopup(true);
        m_edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        break;
    }
    m_edit->setDateTime(toQt(m_value));
    // The width needed depends on the format, so the fitted geometry is worked out again after
    // each change of pattern.
    applyGeometry();
}

QRect DTPicker::fittedGeometry(const QRect &designed) const
{
    if (!m_edit) return designed;
    // The whole date and time and the button beside them, in the lettering shown: never "27/12/202".
    int needed = m_edit->minimumSizeHint().width();
    // The 4 pixels match the gap layoutParts leaves between tick and editor; change both together.
    // With a designed width of 90, an editor needing 110 and a tick of 16, the control asks for
    // 130.
    if (m_tick && m_nullable) needed += m_tick->sizeHint().width() + 4;
    if (needed <= designed.width()) return designed;
    return grownInto(designed, needed, designed.height(), Qt::AlignLeft);
}

void DTPicker::setFormat(int format) { m_format = format; applyFormat(); }
void DTPicker::setCustomFormat(const QString &format) { m_custom = format; applyFormat(); }

void DTPicker::setCheckBox(bool on)
{
    // Set before anything else because layoutParts and fittedGeometry both read it. The tick box
    // is made once and later only hidden, so m_nullable being true also guarantees that m_tick
    // exists, which setValue relies on.
    m_nullable = on;
    if (on && !m_tick) {
        m_tick = new QCheckBox(this);
        // Ticked before the signal is connected, so adding the box does not count as a change.
        m_tick->setChecked(true);
        m_tick->setFocusPolicy(Qt::NoFocus);
        connect(m_tick, &QCheckBox::toggled, this, [this](bool ticked) {
            // The editor follows the tick even while m_quiet is set; only the null state and the
            // Change callback are held back.
            m_edit->setEnabled(ticked);
            if (m_quiet) return;
            if (m_null == !ticked) return;
            m_null = !ticked;
            if (Change) Change();
        });
    }
    if (m_tick) m_tick->setVisible(on);
    layoutParts();
    applyGeometry();
}

void DTPicker::layoutParts()
{
    if (m_tick && m_nullable) {
        const int w = m_tick->sizeHint().width();
        m_tick->setGeometry(2, 0, w, height());
        // The editor takes what is left beside the tick, and never a negative width: a control 15
        // wide with a tick of 16 gives it 0.
        m_edit->setGeometry(w + 4, 0, qMax(0, width() - w - 4), height());
    } else {
        m_edit->setGeometry(rect());
    }
}

void DTPicker::resizeEvent(QResizeEvent *e)
{
    Control::resizeEvent(e);
    layoutParts();
}

rt::Variant DTPicker::Value() const
{
    // m_null counts only while the tick box is in use. The date itself stays in m_value, so
    // ticking the box again brings back the last date.
    if (m_nullable && m_null) return rt::Variant::null();
    return rt::Variant(m_value);
}

void DTPicker::setValue(const rt::Variant &value)
{
    if (value.isNull() || value.isEmpty()) {
        // A null or empty value is ignored when the picker has no tick box to show it, and also
        // when it is already null, so Change is raised once per real change.
        if (!m_nullable || m_null) return;
        {
            // Blocking the tick's signal keeps its toggled handler from raising a second Change,
            // but that handler also enables the editor, so the enabled state has to be set by hand
            // here and in the branch below.
            QSignalBlocker b(m_tick);
            m_tick->setChecked(false);
            m_edit->setEnabled(false);
        }
        m_null = true;
        if (Change) Change();
        return;
    }
    const rt::Date d = value.toDate();
    // Read before m_null is cleared. Going from null back to the same date is still a change, so
    // the equality test applies only when the value was not null.
    const bool wasNull = m_nullable && m_null;
    if (!wasNull && d == m_value) return;
    m_value = d;
    m_null = false;
    {
        QSignalBlocker b(m_edit);
        m_edit->setDateTime(toQt(d));
        if (m_tick) {
            QSignalBlocker bt(m_tick);
            m_tick->setChecked(true);
            m_edit->setEnabled(true);
        }
    }
    if (Change) Change();
}

void DTPicker::userChanged()
{
    const rt::Date now = fromQt(m_edit->dateTime());
    // Stops an edit that leaves the value equal to the stored one from marking the form as edited.
    // setValue blocks the editor's signals, so its changes do not come through here.
    if (now == m_value) return;
    m_value = now;
    if (Form *f = parentForm()) f->noteUserEdit();
    if (Change) Change();
}

int DTPicker::Day() const { return m_value.day(); }
int DTPicker::Month() const { return m_value.month(); }
int DTPicker::Year() const { return m_value.year(); }
int DTPicker::Hour() const { return m_value.hour(); }
int DTPicker::Minute() const { return m_value.minute(); }

void DTPicker::setCalendarColours(std::uint32_t back, std::uint32_t fore)
{
    // Qt gives a calendar widget only while the popup is on and the format shows a date part, so
    // choose the format before setting colours; with no calendar the colours are not remembered.
    if (QCalendarWidget *cal = m_edit->calendarWidget()) {
        QPalette p = cal->palette();
        p.setColor(QPalette::Base, rt::oleColor(back));
        p.setColor(QPalette::Window, rt::oleColor(back));
        p.setColor(QPalette::Text, rt::oleColor(fore));
        p.setColor(QPalette::WindowText, rt::oleColor(fore));
        cal->setPalette(p);
    }
}

void DTPicker::DropDown()
{
    if (!m_edit->calendarPopup()) return;
    // The popup has no public opener: press the arrow as the user would.
    QStyleOptionSpinBox opt;
    opt.initFrom(m_edit);
    opt.subControls = QStyle::SC_All;
    QStyleOptionComboBox combo;
    combo.initFrom(m_edit);
    combo.editable = true;
    combo.subControls = QStyle::SC_ComboBoxArrow;
    const QRect arrow = m_edit->style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, m_edit);
    // If the style reports no arrow, the press lands 6 pixels from the right edge at mid height:
    // (114, 12) for an editor of 120 by 24.
    const QPointF at = arrow.isValid() ? QPointF(arrow.center()) : QPointF(m_edit->width() - 6, m_edit->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, m_edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press before returning, which is why an event on the stack is enough.
    QCoreApplication::sendEvent(m_edit, &press);
}

bool DTPicker::handleKey(QKeyEvent *e)
{
    // The base class sees the key first. After that F4 and Alt+Down are consumed even when the
    // format has no calendar and DropDown does nothing.
    if (Control::handleKey(e)) return true;
    if (e->key() == Qt::Key_F4 || ((e->modifiers() & Qt::AltModifier) && e->key() == Qt::Key_Down)) {
        DropDown();
        return true;
    }
    return false;
}

// ---- ProgressBar

ProgressBar::ProgressBar(QWidget *parent) : Control(parent)
{
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    setInner(m_bar);
    setFocusPolicy(Qt::NoFocus);
}

int ProgressBar::Min() const { return m_bar->minimum(); }
int ProgressBar::Max() const { return m_bar->maximum(); }
int ProgressBar::Value() const { return m_bar->value(); }
void ProgressBar::setMin(int v) { m_bar->setMinimum(v); }
void ProgressBar::setMax(int v) { m_bar->setMaximum(v); }
// QProgressBar ignores a value outside its range instead of limiting it, hence the clamp: 130 in a
// range of 0 to 100 shows as 100. Qt keeps minimum no greater than maximum, as std::clamp
// requires. Set the range first, since one that excludes the current value resets the bar.
void ProgressBar::setValue(int v) { m_bar->setValue(std::clamp(v, m_bar->minimum(), m_bar->maximum())); }

// ---- StatusBar

StatusBar::StatusBar(QWidget *parent) : Control(parent) { setFocusPolicy(Qt::NoFocus); }

int StatusBar::addPanel(const QString &text, double widthTwips, int style)
{
    auto *label = new QLabel(text, this);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    int x = 0;
    // Places the panel after the rightmost one. QRect::right() is the last pixel inside, so adding
    // 2 leaves a gap of one: a panel 100 wide at 0 ends at 99 and the next starts at 101.
    for (const Panel &p : m_panels) x = qMax(x, p.label->geometry().right() + 2);
    label->setGeometry(x, 1, twipsToPx(widthTwips), qMax(1, height() - 2));
    label->show();
    m_panels.push_back({label, style});
    // Gives a caps or num panel its fixed text and state at once, replacing the text passed in.
    refresh();
    // The new size doubles as the panel's 1-based index, the number PanelText and setPanelText
    // take.
    return int(m_panels.size());
}

QString StatusBar::PanelText(int index) const
{
    // An index outside 1 to the panel count reads as an empty string; setPanelText ignores it in
    // the same way.
    return index >= 1 && index <= int(m_panels.size()) ? m_panels[index - 1].label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (index >= 1 && index <= int(m_panels.size())) m_panels[index - 1].label->setText(text);
}

void StatusBar::setLockStates(bool caps, bool num)
{
    m_caps = caps;
    m_num = num;
    refresh();
}

void StatusBar::refresh()
{
    // Lock panels keep their word and are greyed when the lock is off. Text set on one through
    // setPanelText lasts only until the next refresh, which adding any panel also triggers.
    for (Panel &p : m_panels) {
        if (p.style == sbrCaps) { p.label->setText(QStringLiteral("CAPS")); p.label->setEnabled(m_caps); }
        if (p.style == sbrNum) { p.label->setText(QStringLiteral("NUM")); p.label->setEnabled(m_num); }
    }
}

// ---- TabStrip

TabStrip::TabStrip(QWidget *parent) : Control(parent)
{
    m_bar = new QTabBar(this);
    m_bar->setExpanding(false);
    m_bar->setDrawBase(true);
    m_pages = new QWidget(this);
    watch(m_bar);
    setFocusProxy(m_bar);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        if (m_quiet) return;
        // The bar has already moved when this runs; setTab brings m_current and the pages into
        // line with it and raises the callbacks. Its blocked setCurrentIndex keeps it from coming
        // back here.
        setTab(index);
    });
}

void TabStrip::resizeEvent(QResizeEvent *e)
{
    Control::resizeEvent(e);
    const int h = m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, width(), h);
    m_pages->setGeometry(0, h, width(), qMax(0, height() - h));
    for (TabPage *p : m_tabs) p->setGeometry(m_pages->rect());
}

TabPage *TabStrip::addTab(const QString &caption)
{
    auto *page = new TabPage(m_pages);
    page->setGeometry(m_pages->rect());
    // Numbered before the page is stored, so the first is "page0" and the number equals the tab's
    // index.
    page->setObjectName(QStringLiteral("page%1").arg(m_tabs.size()));
    m_tabs.push_back(page);
    {
        // QTabBar selects the first tab added to it and signals that. Blocked, since filling the
        // strip must not look like a click.
        QSignalBlocker b(m_bar);
        m_bar->addTab(caption);
    }
    if (m_current < 0) {
        m_current = 0;
        QSignalBlocker b(m_bar);
        m_bar->setCurrentIndex(0);
    }
    // Keeps exactly the current page visible, so a page added later stays hidden until its tab is
    // chosen.
    for (int i = 0; i < int(m_tabs.size()); ++i) m_tabs[i]->setVisible(i == m_current);
    return page;
}

int TabStrip::Tabs() const { return int(m_tabs.size()); }
int TabStrip::Tab() const { return m_current; }

void TabStrip::setTab(int index)
{
    // The test against m_current makes choosing the same tab a no-op with no click raised. The
    // range test also drops the -1 QTabBar sends when it has no current tab.
    if (index < 0 || index >= int(m_tabs.size()) || index == m_current) return;
    const int previous = m_current;
    // Updated before the callbacks, so a TabClick handler reads the new tab from Tab() and gets
    // the old one as its argument.
    m_current = index;
    {
        QSignalBlocker b(m_bar);
        m_bar->setCurrentIndex(index);
    }
    for (int i = 0; i < int(m_tabs.size()); ++i) m_tabs[i]->setVisible(i == index);
    if (TabClick) TabClick(previous);
    raiseClick();
}

QString TabStrip::TabCaption(int index) const { return m_bar->tabText(index); }
void TabStrip::setTabCaption(int index, const QString &caption) { m_bar->setTabText(index, caption); }
void TabStrip::setTabEnabled(int index, bool on) { m_bar->setTabEnabled(index, on); }
void TabStrip::setTabVisible(int index, bool on) { m_bar->setTabVisible(index, on); }
TabPage *TabStrip::page(int index) const { return index >= 0 && index < int(m_tabs.size()) ? m_tabs[index] : nullptr; }

// ---- ListView

class ListViewModel : public QAbstractTableModel {
public:
    // Rows come from one of two places: the items held here or, when source is set, the row
    // source, which then takes precedence everywhere. Cells may be fewer than the headers; cell()
    // reads the missing ones as empty.
    struct Item { QStringList cells; QString key; };
    QStringList headers;
    std::vector<double> widths;
    std::vector<Item> items;
    std::shared_ptr<ListRowSource> source;

    int rows() const { return source ? source->rowCount() : int(items.size()); }
    QString cell(int row, int column) const
    {
        if (row < 0 || row >= rows() || column < 0) return {};
        if (source) return source->row(row).value(column);
        const QStringList &c = items[row].cells;
        return column < c.size() ? c.at(column) : QString();
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows(); }
    // At least one column is reported, so items added before any header still have a cell to show
    // in.
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : qMax(1, int(headers.size())); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return cell(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section < headers.size()) return headers.at(section);
        return {};
    }
    // Changes to headers or to whole sets of rows go through here, so the view drops its old
    // indexes before the data moves. The view loses its current row in the process. The change
    // runs exactly once.
    void reset(const std::function<void()> &change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    void touched(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }
    void append(Item item)
    {
        // Works on the held items only, so it must not be called while a source supplies the rows;
        // ListView::addItem checks that.
        const int row = int(items.size());
        beginInsertRows({}, row, row);
        items.push_back(std::move(item));
        endInsertRows();
    }
};

namespace {

// The application's style, except that a scroll bar is painted once for each look it takes and
// then drawn from the kept pixmap: Fusion fills the groove and the handle with gradients, which
// the raster engine hands to its thread pool a band of lines at a time, so painting the bar cost
// a lookup window's first paint more than all its rows.
class KeptScrollBarStyle : public QProxyStyle {
    // The colours, not the palette's serial number: every new widget's palette has one of its own.
    static QString paletteKey(const QPalette &palette)
    {
        QString key;
        // color(role) reads the palette's current colour group, so a palette switched to another
        // group gets another key wherever its colours differ.
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            key += QString::number(palette.color(QPalette::ColorRole(role)).rgba(), 36) + QLatin1Char('.');
        return key;
    }

public:
    explicit KeptScrollBarStyle(const QString &base) : QProxyStyle(base) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        // Only a bar's own paint of its whole rect: the style paints a little past the rect,
        // which the bar's painter clips and the pixmap would too.
        if (control != CC_ScrollBar || !bar || option->rect.isEmpty() || !qobject_cast<const QScrollBar *>(widget) ||
            option->rect != widget->rect()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // Everything that affects the picture must be in the key, or a stale bar would be drawn.
        // The pixmap cache is shared by the whole application, hence the prefix. A new slider
        // position makes a new entry; returning to an earlier look reuses the old one.
        const QString key = QStringLiteral("tavrin-bar-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                                .arg(option->rect.width())
                                .arg(option->rect.height())
                                .arg(ratio)
                                .arg(uint(option->state))
                                .arg(uint(bar->subControls))
                                .arg(uint(bar->activeSubControls))
                                .arg(paletteKey(option->palette))
                                .arg(int(option->direction))
                                .arg(QStringLiteral("%1-%2-%3-%4-%5-%6-%7-%8")
                                         .arg(bar->minimum)
                                         .arg(bar->maximum)
                                         .arg(bar->sliderPosition)
                                         .arg(bar->sliderValue)
                                         .arg(bar->pageStep)
                                         .arg(bar->singleStep)
                                         .arg(int(bar->orientation))
                                         .arg(int(bar->upsideDown)));
        QPixmap kept;
        if (!QPixmapCache::find(key, &kept)) {
            // Sized in device pixels: a 17 by 200 bar at ratio 1.5 becomes 26 by 300 after
            // rounding. Setting the ratio next lets the style go on drawing in logical units.
            kept = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
            kept.setDevicePixelRatio(ratio);
            // The style covers the whole bar, so the pixmap needs no alpha, and drawing it is a copy.
            kept.fill(option->palette.color(QPalette::Window));
            QStyleOptionSlider at(*bar);
            at.rect.moveTopLeft(QPoint(0, 0));
            QPainter p(&kept);
            QProxyStyle::drawComplexControl(control, &at, &p, widget);
            // The painter is closed before the pixmap goes into the cache, so the stored copy
            // shares finished pixels.
            p.end();
            QPixmapCache::insert(key, kept);
        }
        painter->drawPixmap(option->rect.topLeft(), kept);
    }
};

QStyle *keptScrollBarStyle()
{
    // setStyle on a widget does not take ownership, so the application object owns this one style
    // shared by all the lists. QPointer turns null when it is destroyed, and the next call then
    // makes a new one.
    static QPointer<QStyle> style;
    if (!style) {
        // Built from the style's name, not the style object, because a QProxyStyle takes ownership
        // of a style object passed to it.
        style = new KeptScrollBarStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

} // namespace

ListView::ListView(QWidget *parent) : Control(parent)
{
    m_model = new ListViewModel;
    m_model->setParent(this);
    m_view = new QTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    // Lets the view measure one row and use that height for all, which matters for long row
    // sources.
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setSectionsClickable(true);
    m_view->header()->setStretchLastSection(false);
    m_view->verticalScrollBar()->setStyle(keptScrollBarStyle());
    m_view->horizontalScrollBar()->setStyle(keptScrollBarStyle());
    setInner(m_view);
    connect(m_view->header(), &QHeaderView::sectionClicked, this, [this](int logical) {
        // The column reported counts from 1, while setSortKey counts from 0, so a handler that
        // sorts by the clicked column must subtract one.
        if (ColumnClick) ColumnClick(logical + 1);
    });
    // Must follow setModel, which creates the selection model. It fires for any change of current
    // row, so setSelectedItem from code raises ItemClick as well as the user's click or arrow key.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &now) {
        if (now.isValid() && ItemClick) ItemClick(now.row() + 1);
    });
    // The header forgets hidden and sized sections when the rows are reset.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { applyColumnWidths(); });
}

void ListView::applyColumnWidths()
{
    for (int i = 0; i < int(m_model->widths.size()); ++i) {
        // A width of zero or less means hidden: stored widths of 1440 and 0 show the first column
        // and hide the second.
        m_view->setColumnHidden(i, m_model->widths[i] <= 0);
        if (m_model->widths[i] > 0) m_view->setColumnWidth(i, twipsToPx(m_model->widths[i]));
    }
}

int ListView::addColumn(const QString &caption, double widthTwips)
{
    addColumns({{caption, widthTwips}});
    return int(m_model->headers.size());
}

void ListView::addColumns(const std::vector<std::pair<QString, double>> &columns)
{
    // All the columns go in under one reset, and an empty list causes none, since a reset would
    // drop the current row for nothing.
    if (columns.empty()) return;
    m_model->reset([&] {
        for (const auto &[caption, width] : columns) {
            m_model->headers << caption;
            m_model->widths.push_back(width);
        }
    });
}

void ListView::clearColumns() { m_model->reset([&] { m_model->headers.clear(); m_model->widths.clear(); }); }
int ListView::ColumnCount() const { return int(m_model->headers.size()); }

double ListView::ColumnWidth(int column) const
{
    return column >= 1 && column <= int(m_model->widths.size()) ? m_model->widths[column - 1] : 0;
}

void ListView::setColumnWidth(int column, double widthTwips)
{
    if (column < 1 || column > int(m_model->widths.size())) return;
    m_model->widths[column - 1] = widthTwips;
    m_view->setColumnHidden(column - 1, widthTwips <= 0);
    if (widthTwips > 0) m_view->setColumnWidth(column - 1, twipsToPx(widthTwips));
}

int ListView::addItem(const QString &text)
{
    // Rows from a source are not editable here, so 0 reports that nothing was added; otherwise the
    // result is the new item's 1-based number. The item goes at the end, as sorting happens only
    // in resort.
    if (m_model->source) return 0;
    m_model->append({QStringList{text}, QString()});
    return int(m_model->items.size());
}

void ListView::clearItems()
{
    m_model->reset([&] {
        m_model->items.clear();
        // Dropping the source too returns the list to held items, so addItem works again.
        m_model->source.reset();
    });
}

int ListView::ItemCount() const { return m_model->rows(); }

QString ListView::itemText(int item) const { return subItem(item, 0); }
void ListView::setItemText(int item, const QString &text) { setSubItem(item, 0, text); }

QString ListView::subItem(int item, int sub) const { return m_model->cell(item - 1, sub); }

void ListView::setSubItem(int item, int sub, const QString &text)
{
    // The upper limit applies to items, not to sub: writing sub-item 3 of an item with one cell
    // first adds blank cells up to index 3.
    if (m_model->source || item < 1 || item > int(m_model->items.size()) || sub < 0) return;
    QStringList &c = m_model->items[item - 1].cells;
    while (c.size() <= sub) c << QString();
    c[sub] = text;
    m_model->touched(item - 1);
}

QString ListView::itemKey(int item) const
{
    if (m_model->source) return {};
    return item >= 1 && item <= int(m_model->items.size()) ? m_model->items[item - 1].key : QString();
}

void ListView::setItemKey(int item, const QString &key)
{
    if (m_model->source) return;
    if (item >= 1 && item <= int(m_model->items.size())) m_model->items[item - 1].key = key;
}

int ListView::SelectedItem() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void ListView::setSelectedItem(int item)
{
    // Any number out of range, including 0, clears the current row, matching the 0 SelectedItem
    // returns for none.
    if (item < 1 || item > m_model->rows()) {
        m_view->setCurrentIndex({});
        return;
    }
    m_view->setCurrentIndex(m_model->index(item - 1, 0));
}

void ListView::setRowSource(std::shared_ptr<ListRowSource> source)
{
    m_model->reset([&] {
        m_model->items.clear();
        m_model->source = std::move(source);
        // Sorted inside the reset, so the view never sees the rows in their unsorted order.
        if (m_model->source && m_sorted) m_model->source->sort(m_sortKey, m_sortOrder == 1);
    });
}

ListRowSource *ListView::rowSource() const { return m_model->source.get(); }

void ListView::setSorted(bool on) { m_sorted = on; resort(); }
void ListView::setSortKey(int column) { m_sortKey = column; resort(); }
void ListView::setSortOrder(int order) { m_sortOrder = order; resort(); }

void ListView::resort()
{
    // Turning sorting off leaves the rows in their present order; the order of insertion is not
    // kept.
    if (!m_sorted) return;
    const int key = m_sortKey;
    const bool down = m_sortOrder == 1;
    m_model->reset([&] {
        if (m_model->source) {
            m_model->source->sort(key, down);
            // Leaves only the lambda, so the header's sort arrow below is set for a source as
            // well.
            return;
        }
        // Compares as text without regard to case, so ascending gives "10", "2", "9". Equal rows
        // keep their order in both directions, because descending tests c > 0 and does not negate
        // the ascending test.
        std::stable_sort(m_model->items.begin(), m_model->items.end(), [&](const auto &a, const auto &b) {
            const QString x = key < a.cells.size() ? a.cells.at(key) : QString();
            const QString y = key < b.cells.size() ? b.cells.at(key) : QString();
            const int c = x.compare(y, Qt::CaseInsensitive);
            return down ? c > 0 : c < 0;
        });
    });
    m_view->header()->setSortIndicatorShown(true);
    m_view->header()->setSortIndicator(key, down ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// ---- TreeView

TreeView::TreeView(QWidget *parent) : Control(parent)
{
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    setInner(m_tree);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *now) {
        // m_quiet is set while clearNodes empties the tree, as removing nodes can move the current
        // item and would otherwise report clicks.
        if (m_quiet || !now) return;
        if (NodeClick) NodeClick(now->data(0, Qt::UserRole).toString());
    });
}

static QTreeWidgetItem *findKey(QTreeWidget *tree, const QString &key)
{
    // Walks the whole tree from the top, parents before children, and returns the first match, so
    // with duplicate keys only the first node can be reached by key. Each lookup costs time in
    // proportion to the node count.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}

void TreeView::addNode(const QString &parentKey, const QString &key, const QString &text)
{
    // A parent key that is not found is treated like an empty one and the node goes to the top
    // level, so add parents before their children.
    QTreeWidgetItem *parent = parentKey.isEmpty() ? nullptr : findKey(m_tree, parentKey);
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
}

void TreeView::clearNodes() { m_quiet = true; m_tree->clear(); m_quiet = false; }

int TreeView::NodeCount() const
{
    int n = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) ++n;
    return n;
}

QString TreeView::nodeText(const QString &key) const
{
    QTreeWidgetItem *i = findKey(m_tree, key);
    return i ? i->text(0) : QString();
}

QString TreeView::SelectedKey() const
{
    QTreeWidgetItem *i = m_tree->currentItem();
    return i ? i->data(0, Qt::UserRole).toString() : QString();
}

void TreeView::setSelectedKey(const QString &key)
{
    // An unknown key leaves the selection as it is. A successful move raises NodeClick through
    // currentItemChanged, just as a user's choice does.
    if (QTreeWidgetItem *i = findKey(m_tree, key)) m_tree->setCurrentItem(i);
}

void TreeView::setExpanded(const QString &key, bool on)
{
    if (QTreeWidgetItem *i = findKey(m_tree, key)) i->setExpanded(on);
}

} // namespace forms
