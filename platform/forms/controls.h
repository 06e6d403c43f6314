#pragma once
// The standard controls. A value set from code raises what the user's act raises, at once and
// only on a real change: Text -> Change; CheckBox.Value, OptionButton.Value = true and
// ListIndex -> Click. Picking a combo entry raises Click, not Change.

#include "platform/forms/control.h"

#include <QPixmap>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QListWidget;
class QToolButton;
class QRadioButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTimer;

namespace forms {

class TextBox : public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);
    QString Text() const;
    void setText(const QString &text);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);          // 0: no limit
    QString PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString &c);
    bool Locked() const { return m_locked; }
    void setLocked(bool locked);
    bool MultiLine() const { return m_multiLine; }
    void setMultiLine(bool multi);          // with a vertical scroll bar
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);               // vbLeftJustify, vbRightJustify, vbCenter
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    std::function<void()> Change;

protected:
    bool takesEnter() const override { return m_multiLine; }
    bool handleKey(QKeyEvent *e) override;

private:
    void edited();
    void build();
    bool keepsTypedFigure(const QString &text) const;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_plain = nullptr;
    QString m_text, m_passwordChar;
    int m_maxLength = 0, m_alignment = 0, m_depth = 0;
    int m_typedDepth = 0;        // Change handlers running for the user's own edit
    bool m_locked = false, m_multiLine = false, m_quiet = false, m_setting = false;
};

// A text box whose text begins with a number too large to hold (e.g. "1e309", which would read as
// 0) is refused when the focus leaves it within its window, and before a save: one message says
// so, the focus stays in the box and the text is kept. True when the control was refused.
bool refuseNumberTooLarge(Control &control);
extern const char *const NumberTooLargeMessage;   // followed by the text typed

class ComboList;   // the list's texts, the combo's model

class ComboBox : public Control {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent);
    int Style() const { return m_style; }
    void setStyle(int style);               // vbComboDropdown (typed or picked), vbComboDropdownList (pick only)
    bool AutoComplete() const { return m_autoComplete; }
    void setAutoComplete(bool on);          // the typed beginning is completed from the list
    QString Text() const;
    void setText(const QString &text);      // a text not in the list is kept
    void AddItem(const QString &item, int index = -1);
    void AddItems(const QStringList &items); // appended at once, as many AddItem calls would
    // Clear, then AddItems; a list that holds exactly these items, with no item data, is kept as
    // it is: a screen fills its lists again at each load.
    void setItems(const QStringList &items);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    QStringList items() const;              // the whole list, without copying its texts
    void setList(int index, const QString &text);
    int ListIndex() const;
    void setListIndex(int index);
    long ItemData(int index) const;
    void setItemData(int index, long value);
    int NewIndex() const { return m_newIndex; }
    bool Locked() const { return m_locked; }
    void setLocked(bool locked);
    void DropDown();                        // opens the list (F4)
    bool isDroppedDown() const;
    QComboBox *combo() const { return m_combo; }
    std::function<void()> Change;           // typing, or Text set from code
    // Where the list was read from: read again when its window comes to the front and when the
    // list opens, so a master saved in another window is offered. False from the source: keep the
    // list. A list changed item by item since is left alone; Clear forgets the source.
    void setListSource(std::function<bool(QStringList &items)> source);
    void refreshList();

private:
    void textEdited();
    void picked(int index);
    bool handleKey(QKeyEvent *e) override;
    QComboBox *m_combo = nullptr;
    ComboList *m_items = nullptr;
    std::vector<long> m_itemData;
    QString m_text;
    std::function<bool(QStringList &)> m_source;
    int m_sourceCount = -1;                 // the items the source gave last
    int m_style = 0, m_index = -1, m_newIndex = -1, m_depth = 0;
    bool m_autoComplete = false, m_locked = false, m_quiet = false;
};

class ListBox : public Control {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent);
    int Style() const { return m_style; }
    void setStyle(int style);               // vbListBoxStandard, vbListBoxCheckbox
    void AddItem(const QString &item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index);
    QString Text() const;
    bool Selected(int index) const;         // the tick of a check-box list
    void setSelected(int index, bool selected);
    long ItemData(int index) const;
    void setItemData(int index, long value);
    int NewIndex() const { return m_newIndex; }
    int SelCount() const;
    std::function<void(int Item)> ItemCheck;

protected:
    bool clickOnMouseRelease() const override { return false; }

private:
    QListWidget *m_list = nullptr;
    std::vector<long> m_itemData;
    int m_style = 0, m_index = -1, m_newIndex = -1;
    bool m_quiet = false;
};

class CommandButton : public Control {
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);    // "&" marks the access key, "&&" shows one "&"
    void setPicture(const QString &path);        // through sys::resolvePath; empty clears
    void setPicture(const QPixmap &picture);
    QPixmap Picture() const { return m_picture; }
    bool Default() const;
    void setDefault(bool on);                    // takes Enter on its form
    bool Cancel() const;
    void setCancel(bool on);                     // takes Esc on its form
    void setValue(bool press);                   // Value = True clicks it
    QToolButton *button() const { return m_button; }

protected:
    bool takesEnter() const override { return true; }
    Control *buttonForKey(const QKeyEvent *e) const override;
    bool clickOnMouseRelease() const override { return false; }
    bool handleKey(QKeyEvent *e) override;

private:
    void updateLook();
    QToolButton *m_button = nullptr;
    QString m_caption;
    QPixmap m_picture;
};

class OptionButton : public Control {
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent);
    QString Caption() const;
    void setCaption(const QString &caption);
    bool Value() const { return m_value; }
    void setValue(bool on);      // true clears the others of its container and clicks, when it changes

protected:
    bool clickOnMouseRelease() const override { return false; }
    QRect fittedGeometry(const QRect &designed) const override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QRadioButton *m_radio = nullptr;
    bool m_value = false;
};

class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent);
    QString Caption() const;
    void setCaption(const QString &caption);
    int Value() const { return m_value; }
    void setValue(int value);    // vbUnchecked, vbChecked, vbGrayed; Click when it changes

protected:
    bool clickOnMouseRelease() const override { return false; }
    QRect fittedGeometry(const QRect &designed) const override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QCheckBox *m_check = nullptr;
    int m_value = 0;
};

// A container: disabling it locks every control inside; hiding it hides them.
class Frame : public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget *parent);
    QString Caption() const;
    void setCaption(const QString &caption);
    void setBorderStyle(int style);   // 0 none, 1 the framed box
    QWidget *containerWidget() override;

private:
    QGroupBox *m_box = nullptr;
};

// A caption wider than the label's design at its font widens the label (Width keeps the design):
// into free room beside it first, over a neighbour only when there is none. Check boxes and
// option buttons do the same for their captions.
class Label : public Control {
    Q_OBJECT
public:
    explicit Label(QWidget *parent);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setAlignment(int a);
    void setWordWrap(bool on);
    void setBackStyle(int style);     // 0 transparent, 1 opaque
    QLabel *label() const { return m_label; }

protected:
    QRect fittedGeometry(const QRect &designed) const override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QLabel *m_label = nullptr;
    QString m_caption;
};

// PictureBox: a container with a picture at its top left (the toolbar strip).
class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);
    void setPicture(const QString &path);
    void setPicture(const QPixmap &picture);
    QPixmap Picture() const { return m_picture; }
    void setBorderStyle(int style);
    void Cls();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_picture;
    int m_border = 1;
};

class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget *parent);
    void setPicture(const QString &path);
    void setPicture(const QPixmap &picture);
    QPixmap Picture() const { return m_picture; }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
};

// Line: end points in twips within its container; the control spans their box.
class Line : public Control {
    Q_OBJECT
public:
    explicit Line(QWidget *parent);
    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }
    void setX1(double v) { m_x1 = v; place(); }
    void setY1(double v) { m_y1 = v; place(); }
    void setX2(double v) { m_x2 = v; place(); }
    void setY2(double v) { m_y2 = v; place(); }
    void setPoints(double x1, double y1, double x2, double y2);
    std::uint32_t BorderColor() const { return m_colour; }
    void setBorderColor(std::uint32_t ole) { m_colour = ole; update(); }
    void setBorderWidth(int px) { m_borderWidth = px; place(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void place();
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    std::uint32_t m_colour = 0;
    int m_borderWidth = 1;
};

// Timer: raises Elapsed every Interval ms while Enabled (setEnabled) and Interval > 0.
class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(QWidget *parent);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool isRunning() const;
    std::function<void()> Elapsed;
    void fire();                  // as if the interval had passed (tests)

protected:
    void changeEvent(QEvent *e) override;

private:
    void sync();
    QTimer *m_timer = nullptr;
    int m_interval = 0;
};

// Loads a picture named as the screens name it (through sys::resolvePath); null when missing.
QPixmap LoadPicture(const QString &path);
// "&&" shows one "&"; a single "&" marks the access key (kept for buttons, dropped for labels).
QString captionText(const QString &caption);

} // namespace forms
