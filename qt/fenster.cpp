/*
 * Turns a ui::Form and its controls into Qt widgets and keeps both in step in either direction.
 * FormFenster is the top-level window of one form: it builds a Peer for each child control through
 * ErzeugePeer, builds the menu bar from the form's menu, and observes the form and its menu items.
 * Each Peer observes its control and applies every changed aspect to its widget, while the
 * widget's signals and filtered events go back to the control's User methods, with a counter that
 * keeps a peer's own updates from echoing back. Modal forms run a nested QEventLoop that quits
 * when the modal result is set, with the other form windows disabled meanwhile; file-level statics
 * hold the running modal windows and the acting window, which decides where dialogs appear.
 */
#include "qt/fenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "core/files.h"
#include "qt/dienste.h"
#include "qt/umwandlung.h"
#include "ui/application.h"

namespace qz::qt {

// Peer: the widget of one control ------------------------------------------------

class Peer : public QObject, public ui::Observer {
public:
    // The object name follows the control's name; the filter sees the widget's own events, and
    // mouse tracking delivers moves without a pressed button. A control that takes no focus keeps
    // its widget out of click and tab focus. The observer is set last, once the widget is ready
    // for changes.
    Peer(ui::Control& control, QWidget* widget, FormFenster& fenster) : c_(control), w_(widget), f_(fenster) {
        w_->setObjectName(ZuQ(control.Name()));
        w_->installEventFilter(this);
        w_->setMouseTracking(true);
        if (!control.TakesFocus()) w_->setFocusPolicy(Qt::NoFocus);
        control.SetObserver(this);
    }
    // Clears the control's observer only while it is still this peer, so an observer set later by
    // someone else stays.
    ~Peer() override {
        if (c_.GetObserver() == this) c_.SetObserver(nullptr);
    }

    ui::Control& Control() const { return c_; }
    QWidget* Widget() const { return w_; }
    // Where the widgets of child controls go.
    virtual QWidget* Innen() const { return w_; }

    // The counter is up while the widget is being changed, so the signals that change raises are
    // ignored by handlers that check Aktualisiert; as a counter it stays up through nested calls
    // until the outermost returns.
    void Changed(ui::Component&, ui::Aspect aspect) override {
        ++aktualisiere_;
        Anwenden(aspect);
        --aktualisiere_;
    }
    // Content first, with Items before ItemIndex so the index refers to entries that exist, then
    // look, enabled state and bounds, and Visible last, so a widget appears already filled and
    // placed. Focus, Repaint, ZOrder, SelectAll and Children are left out: building a peer never
    // takes the focus.
    void AllesAnwenden() {
        for (ui::Aspect a : {ui::Aspect::Items, ui::Aspect::ItemIndex, ui::Aspect::Text, ui::Aspect::Checked, ui::Aspect::Cells,
                             ui::Aspect::Page, ui::Aspect::Picture, ui::Aspect::ReadOnly, ui::Aspect::Other, ui::Aspect::Font,
                             ui::Aspect::Color, ui::Aspect::Hint, ui::Aspect::Enabled, ui::Aspect::Bounds, ui::Aspect::Visible}) {
            Changed(c_, a);
        }
    }
    // Called once the children's widgets exist.
    virtual void KinderFertig() {}

protected:
    bool Aktualisiert() const { return aktualisiere_ > 0; }

    // The aspects all controls share; subclasses handle their own and pass the rest here. Children
    // rebuilds through the form window, which adds peers only for children that have none yet.
    virtual void Anwenden(ui::Aspect aspect) {
        switch (aspect) {
            case ui::Aspect::Visible: w_->setVisible(c_.Visible()); break;
            case ui::Aspect::Enabled: w_->setEnabled(c_.Enabled()); break;
            case ui::Aspect::Bounds: Geometrie(); break;
            case ui::Aspect::Color:
            case ui::Aspect::Font: Aussehen(); break;
            case ui::Aspect::Hint: w_->setToolTip(c_.ShowHint() ? ZuQ(c_.Hint()) : QString()); break;
            case ui::Aspect::Focus: w_->setFocus(Qt::OtherFocusReason); break;
            case ui::Aspect::Repaint: w_->repaint(); break;
            case ui::Aspect::ZOrder: w_->raise(); break;
            case ui::Aspect::Children: f_.KinderAufbauen(c_); break;
            default: break;
        }
    }

    // Model coordinates are relative to the parent widget, the client area for a control placed on
    // the form itself.
    virtual void Geometrie() { w_->setGeometry(c_.Left(), c_.Top(), c_.Width(), c_.Height()); }

    // Background role of the control's colour.
    virtual QPalette::ColorRole Hintergrund() const { return QPalette::Window; }
    // A control with its own colour fills its background; one that takes its parent's colour lets
    // the parent show through.
    virtual bool FuelltHintergrund() const { return !c_.ParentColor(); }

    // Starts from the application palette for the widget each time, so a colour given up earlier
    // is dropped again. A non-system font colour goes into all three text roles; an own colour
    // goes into the role the widget paints its background with. Only a widget painting with Window
    // gets autofill, as an edit field paints its Base itself.
    virtual void Aussehen() {
        const ui::Font& schrift = c_.GetFont();
        w_->setFont(SchriftZuQ(schrift));
        QPalette pal = QApplication::palette(w_);
        if (!ui::IstSystemfarbe(schrift.color)) {
            const QColor farbe = FarbeZuQ(schrift.color, pal);
            for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(rolle, farbe);
        }
        if (!c_.ParentColor()) pal.setColor(Hintergrund(), FarbeZuQ(c_.GetColor(), pal));
        w_->setAutoFillBackground(FuelltHintergrund() && Hintergrund() == QPalette::Window);
        w_->setPalette(pal);
    }

    // Labels, panels, images take clicks on themselves (no focus).
    virtual bool Grafisch() const { return false; }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Every press and key makes this form window the acting one before anything else, so a
        // dialog the handler opens stands in front of it.
        if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::KeyPress) f_.Handelt();
        switch (ereignis->type()) {
            case QEvent::FocusIn: {
                const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
                // Focus that comes back with an activation, a closed popup or the menu bar is no
                // entering of the control; Ausfuehren gives the focus back with
                // ActiveWindowFocusReason, so no enter handler runs after a dialog.
                if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason || grund == Qt::MenuBarFocusReason) break;
                // UserEnter only for a control that takes focus, does not have it yet in the model
                // and may get it.
                if (c_.TakesFocus() && !c_.Focused() && c_.CanFocus()) Sicher([this] { c_.UserEnter(); });
                break;
            }
            case QEvent::KeyPress: return Taste(static_cast<QKeyEvent*>(ereignis));
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(ereignis);
                // Only the left button reaches the model; other buttons go to the widget
                // unchanged.
                if (m->button() != Qt::LeftButton) break;
                MausGedrueckt(objekt);
                if (c_.OnMouseDown) {
                    const QPoint p = Lokal(objekt, m->position().toPoint());
                    Sicher([this, p] { c_.UserMouseDown(p.x(), p.y()); });
                }
                // Graphical controls swallow the press so the widget does not act on it as well;
                // other controls still get it.
                return Grafisch();
            }
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(ereignis);
                if (m->button() != Qt::LeftButton || !Grafisch()) break;
                // A click needs press and release on the control: pressing on a label and
                // releasing outside it clicks nothing.
                if (w_->rect().contains(Lokal(objekt, m->position().toPoint()))) Sicher([this] { c_.UserClick(); });
                return true;
            }
            case QEvent::MouseButtonDblClick: {
                if (static_cast<QMouseEvent*>(ereignis)->button() != Qt::LeftButton) break;
                // Lists report double clicks through their own signal, and DoppelklickSelbst keeps
                // them from running twice.
                if (c_.OnDblClick && DoppelklickSelbst()) Sicher([this] { c_.UserDblClick(); });
                return Grafisch();
            }
            case QEvent::MouseMove: {
                if (c_.OnMouseMove) {
                    const QPoint p = Lokal(objekt, static_cast<QMouseEvent*>(ereignis)->position().toPoint());
                    Sicher([this, p] { c_.UserMouseMove(p.x(), p.y()); });
                }
                return Grafisch();
            }
            default: break;
        }
        return false;
    }

    // Position in the control's own coordinates.
    QPoint Lokal(QObject* objekt, QPoint p) const {
        auto* quelle = qobject_cast<QWidget*>(objekt);
        return quelle && quelle != w_ ? quelle->mapTo(w_, p) : p;
    }
    virtual void MausGedrueckt(QObject*) {}
    // Whether a double click runs OnDblClick here (lists do it by signal).
    virtual bool DoppelklickSelbst() const { return true; }

    // Keys: OnKeyPress may change or swallow them; Enter and Escape go to
    // the form's default and cancel buttons.
    bool Taste(QKeyEvent* e) {
        // Ctrl and Alt combinations pass to the widget untouched, leaving them to shortcuts.
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        char zeichen = 0;
        // Return and Enter become '\r', Escape 0x1B, Backspace '\b'; any other key counts only
        // when it yields exactly one character of text, of whose conversion the first char is
        // taken. Keys without a character, such as arrows, pass on.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            zeichen = '\r';
        } else if (e->key() == Qt::Key_Escape) {
            zeichen = '\x1b';
        } else if (e->key() == Qt::Key_Backspace) {
            zeichen = '\b';
        } else if (e->text().size() == 1) {
            const std::string s = AusQ(e->text());
            if (!s.empty()) zeichen = s[0];
        }
        if (!zeichen) return false;
        // Without an OnKeyPress handler only Enter and Escape are sent to the model.
        if (!c_.OnKeyPress && zeichen != '\r' && zeichen != '\x1b') return false;
        // The model's answer decides: 0 swallows the key, another character is typed in its place
        // through Ersetzen (a handler turning 'a' into 'A' makes the field get 'A'), and the same
        // character lets the widget handle the key as usual.
        char rest = zeichen;
        Sicher([&] { rest = c_.UserKey(zeichen); });
        if (rest == 0) return true;
        if (rest != zeichen) return Ersetzen(rest);
        return false;
    }
    // Types a key the handler put in place of the one pressed.
    virtual bool Ersetzen(char) { return true; }

    ui::Control& c_;
    QWidget* w_;
    FormFenster& f_;

private:
    // Depth of the Changed calls running on this peer.
    int aktualisiere_ = 0;
};

namespace {

// Carriage returns in model text, as CR LF or alone, become the newlines Qt uses.
QString Zeilen(const std::string& text) {
    QString t = ZuQ(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Every newline becomes CR LF for the model: "a\r\nb" is "a\nb" in the widget and "a\r\nb" again
// here, while a lone "\r" comes back as "\r\n".
std::string ZeilenAusQ(const QString& text) {
    std::string s = AusQ(text);
    std::string r;
    r.reserve(s.size());
    for (char ch : s) {
        if (ch == '\n') r += '\r';
        r += ch;
    }
    return r;
}

// Always vertically centred; an unknown value aligns left.
Qt::Alignment Ausrichtung(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case ui::Alignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
        case ui::Alignment::Left:
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Edit -------------------------------------------------------------------------

class EditPeer : public Peer {
public:
    EditPeer(ui::Edit& e, QWidget* eltern, FormFenster& f) : Peer(e, new QLineEdit(eltern), f), e_(e) {
        // textEdited comes only from typing, not from setText. The caret is read before the model
        // sees the text, because Changed below writes the model's text back into the field.
        connect(Feld(), &QLineEdit::textEdited, this, [this](const QString& t) {
            if (Aktualisiert()) return;
            const int pos = Feld()->cursorPosition();
            Sicher([&] { e_.UserInput(AusQ(t)); });
            Changed(e_, ui::Aspect::Text);
            // The change handler rewrote the typed text.
            const QString neu = ZuQ(e_.Text());
            // Only when the field now shows rewritten text does the caret need placing; otherwise
            // Anwenden has already kept it.
            if (neu != t && Feld()->text() == neu) NachUmschreiben(t, pos, neu);
        });
    }

protected:
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(w_); }
    QPalette::ColorRole Hintergrund() const override { return QPalette::Base; }
    void Anwenden(ui::Aspect a) override {
        switch (a) {
            case ui::Aspect::Text: {
                const QString t = ZuQ(e_.Text());
                // setText would move the caret to the end, so the text is set only when it differs
                // and the old caret is put back, clamped: a caret at 8 in a field set to "12" ends
                // at 2.
                if (Feld()->text() != t) {
                    const int pos = Feld()->cursorPosition();
                    Feld()->setText(t);
                    Feld()->setCursorPosition(std::min<int>(pos, static_cast<int>(t.size())));
                }
                break;
            }
            case ui::Aspect::ReadOnly: Feld()->setReadOnly(e_.ReadOnly()); break;
            case ui::Aspect::SelectAll: Feld()->selectAll(); break;
            case ui::Aspect::Other:
                // A maximum of 0 or less means Qt's default of 32767 characters. Any password
                // character masks the text; which one it is is not used.
                Feld()->setMaxLength(e_.MaxLength() > 0 ? e_.MaxLength() : 32767);
                Feld()->setEchoMode(e_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
                Feld()->setAlignment(Ausrichtung(e_.GetAlignment()));
                break;
            default: Peer::Anwenden(a);
        }
    }
    // Typed at the caret unless the field is read-only; the pressed key is swallowed either way.
    bool Ersetzen(char zeichen) override {
        if (!e_.ReadOnly()) Feld()->insert(ZuQ(std::string(1, zeichen)));
        return true;
    }

private:
    // Caret after a change handler has rewritten the typed text `getippt`
    // (caret at `pos`) into `neu`: what stayed before the caret stays before
    // it (a letter dropped from a digits field leaves the caret where it
    // was), and characters the handler put in that were not typed (the "0"
    // of a digits field left without digits) are selected, so the next key
    // replaces them instead of landing behind them: "A-12" typed over the
    // old postcode shows "12", not "012".
    void NachUmschreiben(const QString& getippt, int pos, const QString& neu) {
        // vorne counts the characters both texts share at the start, hinten those they share at
        // the end without overlapping vorne; the span from vorne to neu.size() - hinten is what
        // the handler put in.
        const qsizetype kuerzer = std::min(getippt.size(), neu.size());
        qsizetype vorne = 0;
        while (vorne < kuerzer && getippt[vorne] == neu[vorne]) ++vorne;
        qsizetype hinten = 0;
        while (hinten < kuerzer - vorne && getippt[getippt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten]) ++hinten;
        const qsizetype eingefuegtBis = neu.size() - hinten;
        // Typing "A" into an empty digits field that becomes "0": vorne and hinten are 0, the
        // inserted span runs from 0 to 1, and the "0" is selected.
        if (eingefuegtBis > vorne) {
            Feld()->setSelection(static_cast<int>(vorne), static_cast<int>(eingefuegtBis - vorne));
            return;
        }
        // Nothing inserted: a caret inside the shared start stays, one in the shared end keeps its
        // distance from the end, one in between goes to vorne. "A-12" with the caret at 4 becoming
        // "12": vorne 0, hinten 2, the caret lies in the end, so it goes to 2 - (4 - 4) = 2, after
        // the "12".
        qsizetype stelle = pos;
        if (pos > vorne) stelle = pos >= getippt.size() - hinten ? neu.size() - (getippt.size() - pos) : vorne;
        Feld()->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(stelle, 0, neu.size())));
    }

    ui::Edit& e_;
};

class MemoPeer : public Peer {
public:
    // Mouse events of a plain text edit arrive at its viewport, so the filter sits there too.
    // textChanged also fires when Anwenden sets the text, which the Aktualisiert check catches;
    // the model gets the text with CR LF line ends.
    MemoPeer(ui::Memo& m, QWidget* eltern, FormFenster& f) : Peer(m, new QPlainTextEdit(eltern), f), m_(m) {
        Feld()->viewport()->installEventFilter(this);
        connect(Feld(), &QPlainTextEdit::textChanged, this, [this] {
            if (Aktualisiert()) return;
            Sicher([&] { m_.UserInput(ZeilenAusQ(Feld()->toPlainText())); });
            Changed(m_, ui::Aspect::Text);
        });
    }

protected:
    QPlainTextEdit* Feld() const { return static_cast<QPlainTextEdit*>(w_); }
    QPalette::ColorRole Hintergrund() const override { return QPalette::Base; }
    void Anwenden(ui::Aspect a) override {
        switch (a) {
            case ui::Aspect::Text: {
                // Compared in newline form, so a model text with CR LF that matches the field
                // causes no reset; otherwise the caret is put back clamped to the new length.
                const QString t = Zeilen(m_.Text());
                if (Feld()->toPlainText() != t) {
                    const int pos = Feld()->textCursor().position();
                    Feld()->setPlainText(t);
                    QTextCursor cursor = Feld()->textCursor();
                    cursor.setPosition(std::min<int>(pos, static_cast<int>(t.size())));
                    Feld()->setTextCursor(cursor);
                }
                break;
            }
            case ui::Aspect::ReadOnly: Feld()->setReadOnly(m_.ReadOnly()); break;
            case ui::Aspect::SelectAll: Feld()->selectAll(); break;
            case ui::Aspect::Other:
                // Word wrap at the widget's width or none; ScrollBars switches only the vertical
                // bar.
                Feld()->setLineWrapMode(m_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
                Feld()->setVerticalScrollBarPolicy(m_.ScrollBars() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
                break;
            default: Peer::Anwenden(a);
        }
    }

private:
    ui::Memo& m_;
};

// Check box, radio button --------------------------------------------------------

class KnopfPeer : public Peer {
public:
    KnopfPeer(ui::CheckBox& c, QAbstractButton* knopf, FormFenster& f) : Peer(c, knopf, f), c_(c) {
        // Radio buttons do not uncheck each other here: which one is checked comes from the model
        // through the Checked aspect.
        if (auto* radio = qobject_cast<QRadioButton*>(knopf)) radio->setAutoExclusive(false);
        // clicked comes from the user only. After UserClick the widget takes the model's state
        // back, so a model that keeps the box as it was undoes the click on screen.
        connect(knopf, &QAbstractButton::clicked, this, [this] {
            if (Aktualisiert()) return;
            Sicher([&] { c_.UserClick(); });
            Changed(c_, ui::Aspect::Checked);
        });
    }

protected:
    void Anwenden(ui::Aspect a) override {
        auto* knopf = static_cast<QAbstractButton*>(w_);
        switch (a) {
            case ui::Aspect::Checked: knopf->setChecked(c_.Checked()); break;
            case ui::Aspect::Text: knopf->setText(ZuQ(c_.Caption())); break;
            default: Peer::Anwenden(a);
        }
    }

private:
    ui::CheckBox& c_;
};

// A RadioButton, which reaches here as a CheckBox, gets a radio button; every other check box a
// QCheckBox.
QAbstractButton* KnopfFuer(ui::CheckBox& c, QWidget* eltern) {
    QAbstractButton* k = dynamic_cast<ui::RadioButton*>(&c) ? static_cast<QAbstractButton*>(new QRadioButton(eltern))
                                                             : static_cast<QAbstractButton*>(new QCheckBox(eltern));
    k->setCheckable(true);
    return k;
}

// Combo box ----------------------------------------------------------------------

class ComboPeer : public Peer {
public:
    ComboPeer(ui::ComboBox& c, QWidget* eltern, FormFenster& f) : Peer(c, new QComboBox(eltern), f), c_(c) {
        // Enter in an editable box adds no entry, as the entries come from the model alone;
        // activated fires only on the user's choice.
        Box()->setInsertPolicy(QComboBox::NoInsert);
        connect(Box(), &QComboBox::activated, this, [this](int index) {
            if (Aktualisiert()) return;
            Sicher([&] { c_.UserSelect(index); });
            Changed(c_, ui::Aspect::ItemIndex);
        });
    }

protected:
    QComboBox* Box() const { return static_cast<QComboBox*>(w_); }
    QPalette::ColorRole Hintergrund() const override { return QPalette::Base; }
    // An editable box draws its field in Base, a drop-down list draws
    // itself as a button (Button): the colour goes into both.
    void Aussehen() override {
        Peer::Aussehen();
        if (c_.ParentColor()) return;
        QPalette pal = w_->palette();
        pal.setColor(QPalette::Button, pal.color(QPalette::Base));
        w_->setPalette(pal);
    }
    void Anwenden(ui::Aspect a) override {
        switch (a) {
            case ui::Aspect::Items: {
                // Signals stay blocked while the entries are replaced; index and text are then set
                // from the model.
                QSignalBlocker sperre(Box());
                Box()->clear();
                QStringList eintraege;
                for (const auto& s : c_.Items()) eintraege << ZuQ(s);
                Box()->addItems(eintraege);
                Auswahl();
                break;
            }
            case ui::Aspect::ItemIndex:
            case ui::Aspect::Text: Auswahl(); break;
            case ui::Aspect::SelectAll:
                if (Box()->lineEdit()) Box()->lineEdit()->selectAll();
                break;
            case ui::Aspect::Other: Editierbar(); break;
            default: Peer::Anwenden(a);
        }
    }
    bool Ersetzen(char zeichen) override {
        if (Box()->lineEdit()) Box()->lineEdit()->insert(ZuQ(std::string(1, zeichen)));
        return true;
    }

private:
    void Editierbar() {
        // Only the DropDown style has an editable field. Switching editability replaces or removes
        // the line edit, with signals blocked.
        const bool editierbar = c_.Style() == ui::ComboStyle::DropDown;
        if (Box()->isEditable() != editierbar) {
            QSignalBlocker sperre(Box());
            Box()->setEditable(editierbar);
        }
        QLineEdit* feld = Box()->lineEdit();
        // Each new line edit is wired once: verbunden_ is a QPointer and becomes null when its
        // field is destroyed, so a field made later is wired again. No completer, so Qt completes
        // nothing the model did not choose.
        if (feld && feld != verbunden_) {
            verbunden_ = feld;
            Box()->setCompleter(nullptr);
            feld->installEventFilter(this);
            connect(feld, &QLineEdit::textEdited, this, [this](const QString& t) {
                if (Aktualisiert()) return;
                Sicher([&] { c_.UserInput(AusQ(t)); });
                Changed(c_, ui::Aspect::Text);
            });
        }
        Auswahl();
    }
    // Index and text from the model. The caret keeps its place (choosing
    // the entry that matches the typed text must not move it).
    void Auswahl() {
        // A caret at 3 in "Son" stays at 3 when choosing the matching entry puts "Sonderzahlung"
        // into the field: the text differs from before, so the caret goes back to min(3, 13). A
        // box that is not editable has no field and only gets its index.
        QSignalBlocker sperre(Box());
        QLineEdit* feld = Box()->lineEdit();
        const QString vorher = feld ? feld->text() : QString();
        const int pos = feld ? feld->cursorPosition() : 0;
        if (Box()->currentIndex() != c_.ItemIndex()) Box()->setCurrentIndex(c_.ItemIndex());
        if (!feld) return;
        const QString t = ZuQ(c_.Text());
        if (feld->text() != t) feld->setText(t);
        if (feld->text() != vorher || feld->cursorPosition() != pos)
            feld->setCursorPosition(std::min<int>(pos, static_cast<int>(t.size())));
        if (!feld->hasFocus()) Anfang();
    }
    // A box without the focus shows the beginning of its text, not the end
    // that does not fit ("erzahlung" for "Sonderzahlung").
    void Anfang() {
        if (QLineEdit* feld = Box()->lineEdit()) feld->setCursorPosition(0);
    }
    // The box keeps the focus itself and hands focus events straight to its
    // field (past any filter there), so leaving is seen on the box; the
    // field is set here, before it takes the event, which keeps the caret.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        const bool r = Peer::eventFilter(objekt, ereignis);
        // Whichever of box and field sees the focus leave, the field goes back to showing its
        // start.
        if (ereignis->type() == QEvent::FocusOut && (objekt == w_ || objekt == Box()->lineEdit())) Anfang();
        return r;
    }
    ui::ComboBox& c_;
    QPointer<QLineEdit> verbunden_;
};

// List boxes ---------------------------------------------------------------------

class ListPeer : public Peer {
public:
    ListPeer(ui::ListBox& l, QWidget* eltern, FormFenster& f) : Peer(l, new QListWidget(eltern), f), l_(l) {
        // Mouse events over the entries reach the viewport, so the filter and mouse tracking are
        // set there.
        Liste()->viewport()->installEventFilter(this);
        Liste()->viewport()->setMouseTracking(true);
        connect(Liste(), &QListWidget::currentRowChanged, this, [this](int zeile) {
            // A row of -1 (the list emptied) is no choice; gewaehlt_ marks that this change has
            // already reached the model.
            if (Aktualisiert() || zeile < 0) return;
            gewaehlt_ = true;
            Sicher([&] { l_.UserSelect(zeile); });
            Changed(l_, ui::Aspect::ItemIndex);
        });
        connect(Liste(), &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
            if (Aktualisiert()) return;
            // A click that changed the row was handled by currentRowChanged; only a click on the
            // row that was already current selects here. Each press clears the flag in
            // MausGedrueckt before the list acts on it, so a flag left from keyboard moves never
            // swallows the next click.
            if (gewaehlt_) {
                gewaehlt_ = false;
                return;
            }
            const int zeile = Liste()->row(eintrag);
            Sicher([&] { l_.UserSelect(zeile); });
            Changed(l_, ui::Aspect::ItemIndex);
        });
        connect(Liste(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
            if (Aktualisiert()) return;
            Sicher([&] { l_.UserDblClick(); });
        });
    }

protected:
    QListWidget* Liste() const { return static_cast<QListWidget*>(w_); }
    QPalette::ColorRole Hintergrund() const override { return QPalette::Base; }
    void MausGedrueckt(QObject*) override { gewaehlt_ = false; }
    // Double clicks come through itemDoubleClicked, not through the filter.
    bool DoppelklickSelbst() const override { return false; }
    void Anwenden(ui::Aspect a) override {
        switch (a) {
            case ui::Aspect::Items: {
                QSignalBlocker sperre(Liste());
                Liste()->clear();
                QStringList eintraege;
                for (const auto& s : l_.Items()) eintraege << ZuQ(s);
                Liste()->addItems(eintraege);
                Aktuell();
                break;
            }
            case ui::Aspect::ItemIndex: {
                QSignalBlocker sperre(Liste());
                Aktuell();
                break;
            }
            default: Peer::Anwenden(a);
        }
    }

private:
    // The model's entry (none for -1) becomes the view's current one, set
    // through the view: a view whose current entry was never set makes its
    // first entry current when it gets the focus, which nobody chose.
    void Aktuell() {
        // An index outside the entries leaves no current row.
        const int zeile = l_.ItemIndex();
        Liste()->setCurrentIndex(zeile >= 0 && zeile < Liste()->count() ? Liste()->model()->index(zeile, 0) : QModelIndex());
    }
    ui::ListBox& l_;
    bool gewaehlt_ = false;
};

class OrdnerPeer : public Peer {
public:
    OrdnerPeer(ui::DirectoryListBox& d, QWidget* eltern, FormFenster& f) : Peer(d, new QListWidget(eltern), f), d_(d) {}

protected:
    QPalette::ColorRole Hintergrund() const override { return QPalette::Base; }
    // The list shows one entry, the directory, rebuilt on each Text change; all other aspects are
    // the base ones.
    void Anwenden(ui::Aspect a) override {
        if (a != ui::Aspect::Text) return Peer::Anwenden(a);
        auto* liste = static_cast<QListWidget*>(w_);
        liste->clear();
        liste->addItem(ZuQ(d_.Directory()));
    }

private:
    ui::DirectoryListBox& d_;
};

// Label, buttons, containers -------------------------------------------------------

class LabelPeer : public Peer {
public:
    LabelPeer(ui::Label& l, QWidget* eltern, FormFenster& f) : Peer(l, new QLabel(eltern), f), l_(l) {
        // Plain text, so the caption is never read as markup.
        Beschriftung()->setTextFormat(Qt::PlainText);
    }

protected:
    QLabel* Beschriftung() const { return static_cast<QLabel*>(w_); }
    bool Grafisch() const override { return true; }
    // A transparent label never fills its background, even with a colour of its own.
    bool FuelltHintergrund() const override { return !l_.ParentColor() && !l_.Transparent(); }
    void Anwenden(ui::Aspect a) override {
        switch (a) {
            case ui::Aspect::Text:
                Beschriftung()->setText(OhneKuerzel(l_.Caption()));
                Einpassen();
                break;
            case ui::Aspect::Other:
                Beschriftung()->setWordWrap(l_.WordWrap());
                // The horizontal part of the alignment, with the text at the top.
                Beschriftung()->setAlignment((Ausrichtung(l_.GetAlignment()) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
                Einpassen();
                break;
            case ui::Aspect::Font:
            case ui::Aspect::Color:
                Peer::Anwenden(a);
                Einpassen();
                break;
            default: Peer::Anwenden(a);
        }
    }
    void Geometrie() override {
        Peer::Geometrie();
        Einpassen();
    }

private:
    // An auto-sized label is as large as its text.
    void Einpassen() {
        // Only an auto-sized label without word wrap is fitted: the width follows the text, the
        // height is the text's or the model's, whichever is larger. With a model height of 20 and
        // a text 15 high the label stays 20 high.
        if (!l_.AutoSize() || l_.WordWrap()) return;
        const QSize s = Beschriftung()->sizeHint();
        Beschriftung()->setGeometry(l_.Left(), l_.Top(), s.width(), std::max(s.height(), l_.Height()));
    }
    ui::Label& l_;
};

class ButtonPeer : public Peer {
public:
    // Speed buttons become tool buttons, all others push buttons.
    ButtonPeer(ui::Button& b, QWidget* eltern, FormFenster& f)
        : Peer(b, b.Kind() == ui::ButtonKind::Speed ? static_cast<QWidget*>(new QToolButton(eltern))
                                                    : static_cast<QWidget*>(new QPushButton(eltern)),
               f),
          b_(b) {
        // clicked comes from the user, not from the model's changes.
        connect(static_cast<QAbstractButton*>(w_), &QAbstractButton::clicked, this, [this] {
            if (Aktualisiert()) return;
            Sicher([&] { b_.UserClick(); });
        });
    }

protected:
    QPalette::ColorRole Hintergrund() const override { return QPalette::Button; }
    void Anwenden(ui::Aspect a) override {
        auto* knopf = static_cast<QAbstractButton*>(w_);
        switch (a) {
            case ui::Aspect::Text: knopf->setText(ZuQ(b_.Caption())); break;
            case ui::Aspect::Picture:
                // The glyph is loaded only when it names an existing file, otherwise the button
                // has no icon; a tool button without a caption shows its icon alone.
                knopf->setIcon(!b_.Glyph().empty() && DateiExistiert(b_.Glyph()) ? QIcon(PfadZuQ(b_.Glyph())) : QIcon());
                if (auto* werkzeug = qobject_cast<QToolButton*>(knopf)) {
                    werkzeug->setToolButtonStyle(b_.Caption().empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
                }
                break;
            case ui::Aspect::Other:
                if (auto* druck = qobject_cast<QPushButton*>(knopf)) {
                    druck->setFlat(b_.Flat());
                    druck->setDefault(b_.Default());
                    // With autoDefault off a push button never becomes the default one by taking
                    // the focus, only through the model's Default flag.
                    druck->setAutoDefault(false);
                } else if (auto* werkzeug = qobject_cast<QToolButton*>(knopf)) {
                    // Tool buttons draw flat until the mouse is over them.
                    werkzeug->setAutoRaise(true);
                }
                break;
            default: Peer::Anwenden(a);
        }
    }

private:
    ui::Button& b_;
};

class PanelPeer : public Peer {
public:
    PanelPeer(ui::Panel& p, QWidget* eltern, FormFenster& f) : Peer(p, new QFrame(eltern), f), p_(p) {
        // The caption is a label over the whole panel that lets mouse events through to the panel.
        beschriftung_ = new QLabel(w_);
        beschriftung_->setTextFormat(Qt::PlainText);
        beschriftung_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    bool Grafisch() const override { return true; }
    // The panel always fills its background, also with the parent's colour.
    bool FuelltHintergrund() const override { return true; }
    void Anwenden(ui::Aspect a) override {
        auto* rahmen = static_cast<QFrame*>(w_);
        switch (a) {
            case ui::Aspect::Text: beschriftung_->setText(OhneKuerzel(p_.Caption())); break;
            case ui::Aspect::Other:
                switch (p_.BevelOuter()) {
                    case ui::Bevel::None: rahmen->setFrameStyle(QFrame::NoFrame); break;
                    case ui::Bevel::Raised: rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
                    case ui::Bevel::Lowered: rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
                }
                beschriftung_->setAlignment(Ausrichtung(p_.GetAlignment()));
                break;
            case ui::Aspect::Font:
            case ui::Aspect::Color:
                Peer::Anwenden(a);
                // The caption takes the panel's font once the panel's look has been applied.
                beschriftung_->setFont(w_->font());
                break;
            default: Peer::Anwenden(a);
        }
    }
    void Geometrie() override {
        Peer::Geometrie();
        // The caption covers the panel, so its alignment places the text within the whole panel.
        beschriftung_->setGeometry(0, 0, p_.Width(), p_.Height());
    }

private:
    ui::Panel& p_;
    QLabel* beschriftung_;
};

class GroupPeer : public Peer {
public:
    GroupPeer(ui::GroupBox& g, QWidget* eltern, FormFenster& f) : Peer(g, new QGroupBox(eltern), f), g_(g) {}

protected:
    bool Grafisch() const override { return true; }
    void Anwenden(ui::Aspect a) override {
        if (a == ui::Aspect::Text) {
            static_cast<QGroupBox*>(w_)->setTitle(ZuQ(g_.Caption()));
        } else {
            Peer::Anwenden(a);
        }
    }

private:
    ui::GroupBox& g_;
};

class ScrollPeer : public Peer {
public:
    ScrollPeer(ui::ScrollBox& s, QWidget* eltern, FormFenster& f) : Peer(s, new QScrollArea(eltern), f), s_(s) {
        // The children go into an inner widget that the scroll area scrolls.
        innen_ = new QWidget;
        innen_->setMouseTracking(true);
        innen_->installEventFilter(this);
        static_cast<QScrollArea*>(w_)->setWidget(innen_);
    }
    QWidget* Innen() const override { return innen_; }
    void KinderFertig() override { Einpassen(); }

protected:
    bool Grafisch() const override { return true; }
    void Anwenden(ui::Aspect a) override {
        Peer::Anwenden(a);
        if (a == ui::Aspect::Children || a == ui::Aspect::Bounds) Einpassen();
    }

private:
    void Einpassen() {
        // The inner widget reaches the right and bottom edges of the children: children ending at
        // 300 across and 500 down give 300 x 500, which the scroll bars then cover.
        int breite = 0;
        int hoehe = 0;
        for (const ui::Control* k : s_.Children()) {
            breite = std::max(breite, k->Left() + k->Width());
            hoehe = std::max(hoehe, k->Top() + k->Height());
        }
        innen_->resize(breite, hoehe);
    }
    ui::ScrollBox& s_;
    QWidget* innen_;
};

class SeitenPeer : public Peer {
public:
    SeitenPeer(ui::PageControl& p, QWidget* eltern, FormFenster& f) : Peer(p, new QTabWidget(eltern), f), p_(p) {
        // currentChanged gives -1 when no tab is left, which is no choice.
        connect(Reiter(), &QTabWidget::currentChanged, this, [this](int index) {
            if (Aktualisiert() || index < 0) return;
            Sicher([&] { p_.UserSelect(index); });
            Changed(p_, ui::Aspect::Page);
        });
    }
    QTabWidget* Reiter() const { return static_cast<QTabWidget*>(w_); }
    // Applies captions and the active page once the tab sheets exist; during AllesAnwenden the tab
    // widget still had no tabs.
    void KinderFertig() override { Changed(p_, ui::Aspect::Page); }

protected:
    void Anwenden(ui::Aspect a) override {
        if (a != ui::Aspect::Page) return Peer::Anwenden(a);
        QSignalBlocker sperre(Reiter());
        // Only pages present in both the model and the tab widget get text and visibility; an
        // active index outside the tabs is left alone.
        for (int i = 0; i < p_.PageCount() && i < Reiter()->count(); ++i) {
            Reiter()->setTabText(i, ZuQ(p_.Page(i).Caption()));
            Reiter()->setTabVisible(i, p_.Page(i).TabVisible());
        }
        if (p_.ActivePageIndex() >= 0 && p_.ActivePageIndex() < Reiter()->count()) Reiter()->setCurrentIndex(p_.ActivePageIndex());
    }

private:
    ui::PageControl& p_;
};

class TabPeer : public Peer {
public:
    // The page widget is created without a parent; addTab takes it into the tab widget.
    TabPeer(ui::TabSheet& t, SeitenPeer& seiten, FormFenster& f) : Peer(t, new QWidget, f), t_(t), seiten_(seiten) {
        seiten_.Reiter()->addTab(w_, ZuQ(t.Caption()));
    }

protected:
    bool Grafisch() const override { return true; }
    void Anwenden(ui::Aspect a) override {
        switch (a) {
            case ui::Aspect::Visible:
            case ui::Aspect::Bounds: break;  // the page control places its pages
            case ui::Aspect::Text: {
                const int index = seiten_.Reiter()->indexOf(w_);
                // A page missing from the tab widget (index -1) is skipped.
                if (index >= 0) seiten_.Reiter()->setTabText(index, ZuQ(t_.Caption()));
                break;
            }
            default: Peer::Anwenden(a);
        }
    }

private:
    ui::TabSheet& t_;
    SeitenPeer& seiten_;
};

// Grid ---------------------------------------------------------------------------

class GridPeer : public Peer {
public:
    GridPeer(ui::StringGrid& g, QWidget* eltern, FormFenster& f) : Peer(g, new QTableWidget(eltern), f), g_(g) {
        // No header row or column: the model's fixed rows and columns are drawn as ordinary cells.
        Tabelle()->horizontalHeader()->hide();
        Tabelle()->verticalHeader()->hide();
        Tabelle()->viewport()->installEventFilter(this);
        // Only user edits arrive, since Zellen fills the table with signals blocked; the model
        // takes the column before the row.
        connect(Tabelle(), &QTableWidget::cellChanged, this, [this](int zeile, int spalte) {
            if (Aktualisiert()) return;
            const std::string text = AusQ(Tabelle()->item(zeile, spalte)->text());
            Sicher([&] { g_.UserEditCell(spalte, zeile, text); });
            Changed(g_, ui::Aspect::Cells);
        });
        connect(Tabelle(), &QTableWidget::currentCellChanged, this, [this](int zeile, int spalte, int, int) {
            // No current cell (-1) is no selection.
            if (Aktualisiert() || zeile < 0 || spalte < 0) return;
            Sicher([&] { g_.UserSelectCell(spalte, zeile); });
        });
    }

protected:
    QTableWidget* Tabelle() const { return static_cast<QTableWidget*>(w_); }
    QPalette::ColorRole Hintergrund() const override { return QPalette::Base; }
    void Anwenden(ui::Aspect a) override {
        switch (a) {
            case ui::Aspect::Cells:
            case ui::Aspect::Other: Zellen(); break;
            case ui::Aspect::ItemIndex: {
                QSignalBlocker sperre(Tabelle());
                Aktuell();
                break;
            }
            default: Peer::Anwenden(a);
        }
    }

private:
    // The whole table is rebuilt from the model on every Cells or Other change. Fixed cells are
    // enabled only, neither selectable nor editable, in the button colour: with FixedRows 1 and
    // FixedCols 1, row 0 and column 0 are fixed.
    void Zellen() {
        QSignalBlocker sperre(Tabelle());
        Tabelle()->setRowCount(g_.RowCount());
        Tabelle()->setColumnCount(g_.ColCount());
        Tabelle()->setEditTriggers(g_.Editing() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
        const QColor fest = QApplication::palette().color(QPalette::Button);
        for (int spalte = 0; spalte < g_.ColCount(); ++spalte) Tabelle()->setColumnWidth(spalte, g_.ColWidth(spalte));
        for (int zeile = 0; zeile < g_.RowCount(); ++zeile) {
            Tabelle()->setRowHeight(zeile, g_.DefaultRowHeight());
            for (int spalte = 0; spalte < g_.ColCount(); ++spalte) {
                auto* eintrag = new QTableWidgetItem(ZuQ(g_.Cell(spalte, zeile)));
                if (zeile < g_.FixedRows() || spalte < g_.FixedCols()) {
                    eintrag->setFlags(Qt::ItemIsEnabled);
                    eintrag->setBackground(fest);
                }
                Tabelle()->setItem(zeile, spalte, eintrag);
            }
        }
        Aktuell();
    }
    // The model's cell becomes the view's current one, set through the view
    // (see ListPeer::Aktuell).
    void Aktuell() {
        // Both coordinates must lie in the table, else there is no current cell.
        const bool gueltig = g_.Row() >= 0 && g_.Row() < Tabelle()->rowCount() && g_.Col() >= 0 &&
                             g_.Col() < Tabelle()->columnCount();
        Tabelle()->setCurrentIndex(gueltig ? Tabelle()->model()->index(g_.Row(), g_.Col()) : QModelIndex());
    }
    ui::StringGrid& g_;
};

// Image, status bar, dates ------------------------------------------------------------

class BildFlaeche : public QWidget {
public:
    explicit BildFlaeche(QWidget* eltern) : QWidget(eltern) {}
    QImage bild;
    bool strecken = false;
    bool zentriert = false;
    bool proportional = false;

protected:
    // Natural size at the top left; stretched fills the widget; proportional fits it keeping the
    // ratio; centred moves the result to the middle. A 200 x 100 image stretched proportionally
    // into 100 x 100 is drawn 100 x 50, at (0, 25) when centred.
    void paintEvent(QPaintEvent*) override {
        if (bild.isNull()) return;
        QPainter painter(this);
        QRect ziel(QPoint(0, 0), bild.size());
        if (strecken) {
            ziel = rect();
            if (proportional) {
                const QSize s = bild.size().scaled(size(), Qt::KeepAspectRatio);
                ziel = QRect(QPoint(0, 0), s);
            }
        }
        if (zentriert) ziel.moveCenter(rect().center());
        painter.drawImage(ziel, bild);
    }
};

class ImagePeer : public Peer {
public:
    ImagePeer(ui::Image& i, QWidget* eltern, FormFenster& f) : Peer(i, new BildFlaeche(eltern), f), i_(i) {}

protected:
    bool Grafisch() const override { return true; }
    void Anwenden(ui::Aspect a) override {
        // The picture is rendered once per Picture change and kept in the widget, together with
        // the stretch, centre and ratio flags, which are read only then.
        if (a != ui::Aspect::Picture) return Peer::Anwenden(a);
        auto* flaeche = static_cast<BildFlaeche*>(w_);
        flaeche->bild = BildRendern(i_.GetPicture());
        flaeche->strecken = i_.Stretch();
        flaeche->zentriert = i_.Center();
        flaeche->proportional = i_.Proportional();
        flaeche->update();
    }

private:
    ui::Image& i_;
};

class StatusPeer : public Peer {
public:
    StatusPeer(ui::StatusBar& s, QWidget* eltern, FormFenster& f) : Peer(s, new QLabel(eltern), f), s_(s) {
        auto* zeile = static_cast<QLabel*>(w_);
        zeile->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        zeile->setTextFormat(Qt::PlainText);
    }

protected:
    bool Grafisch() const override { return true; }
    void Anwenden(ui::Aspect a) override {
        if (a != ui::Aspect::Text) return Peer::Anwenden(a);
        // The simple text, or with panels the panel texts joined by "  |  ": panels "A" and "B"
        // give "A  |  B". A separator goes in only after non-empty text, so an empty first panel
        // puts none before the second.
        std::string text = s_.SimpleText();
        if (!s_.SimplePanel()) {
            text.clear();
            for (const auto& p : s_.Panels()) text += (text.empty() ? "" : "  |  ") + p.text;
        }
        static_cast<QLabel*>(w_)->setText(ZuQ(text));
    }

private:
    ui::StatusBar& s_;
};

QDate ZuQDatum(const Datum& d) { return QDate(d.jahr, d.monat, d.tag); }
Datum AusQDatum(const QDate& d) { return Datum{d.year(), d.month(), d.day()}; }

class DatumPeer : public Peer {
public:
    DatumPeer(ui::DateTimePicker& d, QWidget* eltern, FormFenster& f) : Peer(d, new QDateEdit(eltern), f), d_(d) {
        Feld()->setCalendarPopup(true);
        // Day, month and year as dd.MM.yyyy with a calendar to pick from. dateChanged also fires
        // on setDate, hence the blocker in Anwenden.
        Feld()->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        connect(Feld(), &QDateEdit::dateChanged, this, [this](QDate datum) {
            if (Aktualisiert()) return;
            Sicher([&] { d_.UserSetDate(AusQDatum(datum)); });
            Changed(d_, ui::Aspect::Text);
        });
    }

protected:
    QDateEdit* Feld() const { return static_cast<QDateEdit*>(w_); }
    QPalette::ColorRole Hintergrund() const override { return QPalette::Base; }
    void Anwenden(ui::Aspect a) override {
        if (a != ui::Aspect::Text) return Peer::Anwenden(a);
        QSignalBlocker sperre(Feld());
        Feld()->setDate(ZuQDatum(d_.Date()));
    }

private:
    ui::DateTimePicker& d_;
};

class KalenderPeer : public Peer {
public:
    KalenderPeer(ui::Calendar& k, QWidget* eltern, FormFenster& f) : Peer(k, new QCalendarWidget(eltern), f), k_(k) {
        Kalender()->setGridVisible(true);
        // The user's selection goes to the model; the model's date is shown with signals blocked.
        connect(Kalender(), &QCalendarWidget::selectionChanged, this, [this] {
            if (Aktualisiert()) return;
            Sicher([&] { k_.UserSetDate(AusQDatum(Kalender()->selectedDate())); });
            Changed(k_, ui::Aspect::Text);
        });
    }

protected:
    QCalendarWidget* Kalender() const { return static_cast<QCalendarWidget*>(w_); }
    void Anwenden(ui::Aspect a) override {
        if (a != ui::Aspect::Text) return Peer::Anwenden(a);
        QSignalBlocker sperre(Kalender());
        Kalender()->setSelectedDate(ZuQDatum(k_.Date()));
    }

private:
    ui::Calendar& k_;
};

// Any other control: an empty area.
class FlaechePeer : public Peer {
public:
    FlaechePeer(ui::Control& c, QWidget* eltern, FormFenster& f) : Peer(c, new QWidget(eltern), f) {}

protected:
    bool Grafisch() const override { return true; }
};

// The first type that matches wins, so the order matters for types derived from others: a
// RadioButton is taken by the CheckBox branch and told apart in KnopfFuer. A TabSheet needs a page
// control's peer as parent and gets no peer otherwise; a type not listed gets an empty area.
std::unique_ptr<Peer> ErzeugePeer(ui::Control& c, QWidget* eltern, Peer* elternPeer, FormFenster& f) {
    if (auto* x = dynamic_cast<ui::TabSheet*>(&c)) {
        auto* seiten = dynamic_cast<SeitenPeer*>(elternPeer);
        if (!seiten) return nullptr;
        return std::make_unique<TabPeer>(*x, *seiten, f);
    }
    if (auto* x = dynamic_cast<ui::Edit*>(&c)) return std::make_unique<EditPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::Memo*>(&c)) return std::make_unique<MemoPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::CheckBox*>(&c)) return std::make_unique<KnopfPeer>(*x, KnopfFuer(*x, eltern), f);
    if (auto* x = dynamic_cast<ui::ComboBox*>(&c)) return std::make_unique<ComboPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::ListBox*>(&c)) return std::make_unique<ListPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::DirectoryListBox*>(&c)) return std::make_unique<OrdnerPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::Label*>(&c)) return std::make_unique<LabelPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::Button*>(&c)) return std::make_unique<ButtonPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::Panel*>(&c)) return std::make_unique<PanelPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::GroupBox*>(&c)) return std::make_unique<GroupPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::ScrollBox*>(&c)) return std::make_unique<ScrollPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::PageControl*>(&c)) return std::make_unique<SeitenPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::StringGrid*>(&c)) return std::make_unique<GridPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::Image*>(&c)) return std::make_unique<ImagePeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::StatusBar*>(&c)) return std::make_unique<StatusPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::DateTimePicker*>(&c)) return std::make_unique<DatumPeer>(*x, eltern, f);
    if (auto* x = dynamic_cast<ui::Calendar*>(&c)) return std::make_unique<KalenderPeer>(*x, eltern, f);
    return std::make_unique<FlaechePeer>(c, eltern, f);
}

// Focusable controls in tab order, depth first.
void TabFolge(const ui::Control& container, std::vector<const ui::Control*>& folge) {
    // stable_sort keeps the child order among equal TabOrder values. Containers are not in the
    // sequence themselves but their children are, at the container's place: Edit(0), Panel(1)
    // holding Button(0), Edit(2) give Edit, Button, Edit.
    std::vector<ui::Control*> kinder = container.Children();
    std::stable_sort(kinder.begin(), kinder.end(), [](ui::Control* a, ui::Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (const ui::Control* k : kinder) {
        if (k->TakesFocus() && !k->IsContainer()) folge.push_back(k);
        if (k->IsContainer()) TabFolge(*k, folge);
    }
}

// Form windows running modally, innermost last.
std::vector<FormFenster*>& LaufendeModale() {
    static std::vector<FormFenster*> laufend;
    return laufend;
}

// The form window that acts now: the one shown or activated last, or the
// one whose control the user worked last.
QPointer<FormFenster>& Handelnder() {
    static QPointer<FormFenster> fenster;
    return fenster;
}

// Null, hidden and disabled widgets all count as unusable.
bool Benutzbar(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Whether `w` lies on the chain of transient parents that starts at `von`.
bool InKette(QWindow* von, QWindow* w) {
    // The chain includes von itself.
    for (QWindow* k = von; k; k = k->transientParent())
        if (k == w) return true;
    return false;
}

bool IstHauptform(const ui::Form& form) { return ui::Anwendung().MainForm() == &form; }

Qt::WindowFlags Fensterart(const ui::Form& form) {
    // Dialog gives a title bar with a close button only, ToolWindow a tool window, None no frame;
    // StayOnTop is added to whichever kind results.
    Qt::WindowFlags art = Qt::Window;
    switch (form.GetBorderStyle()) {
        case ui::BorderStyle::Dialog:
            art = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
            break;
        case ui::BorderStyle::ToolWindow: art = Qt::Tool; break;
        case ui::BorderStyle::None: art = Qt::Window | Qt::FramelessWindowHint; break;
        case ui::BorderStyle::Single:
        case ui::BorderStyle::Sizeable:
            // Every window but the main one belongs to the window that opened
            // it. The desktop keeps it above that window only when it is told
            // so, which Qt does for dialogs and tool windows: such a window
            // is a dialog with the frame of a normal window.
            if (!IstHauptform(form))
                art = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                      Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
            break;
    }
    if (form.StayOnTop()) art |= Qt::WindowStaysOnTopHint;
    return art;
}

}  // namespace

// FormFenster ------------------------------------------------------------------------

FormFenster::FormFenster(ui::Form& form) : QWidget(nullptr, Fensterart(form)), form_(form) {
    // Layout without margins or spacing: the menu bar, once there, sits above client_, which holds
    // the form's controls and reports resizes and mouse events through the filter.
    setObjectName(ZuQ(form.Name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    layout->addWidget(client_);
    form_.SetObserver(this);
    MenuAufbauen();
    KinderAufbauen(form_);
    // Caption, colour and size are applied with the counter up, so the resize they cause is not
    // reported back to the form as the user's.
    ++aktualisiere_;
    setWindowTitle(ZuQ(form_.Caption()));
    FarbeAnwenden();
    GroesseAnwenden();
    --aktualisiere_;
}

FormFenster::~FormFenster() {
    // A window destroyed while listed as running modal leaves the list.
    auto& laufend = LaufendeModale();
    laufend.erase(std::remove(laufend.begin(), laufend.end(), this), laufend.end());
    // After Abkoppeln the form and the items are released already.
    if (!abgekoppelt_) {
        if (form_.GetObserver() == this) form_.SetObserver(nullptr);
        for (auto& [item, aktion] : aktionen_) {
            if (item->GetObserver() == this) item->SetObserver(nullptr);
        }
    }
    // The peers go here, while their widgets still exist; the QWidget base deletes the widgets
    // afterwards.
    peers_.clear();
}

QWidget* FormFenster::Widget(const ui::Control& control) const {
    // The form maps to the client area, a control without a peer to nullptr.
    if (&control == &form_) return client_;
    Peer* p = PeerVon(control);
    return p ? p->Widget() : nullptr;
}

Peer* FormFenster::PeerVon(const ui::Control& control) const {
    auto it = peerVon_.find(&control);
    return it == peerVon_.end() ? nullptr : it->second;
}

void FormFenster::PeerEintragen(std::unique_ptr<Peer> peer) {
    // peerVon_ finds a peer by its control; peers_ owns it.
    peerVon_[&peer->Control()] = peer.get();
    peers_.push_back(std::move(peer));
}

void FormFenster::KinderAufbauen(ui::Control& container) {
    Peer* elternPeer = PeerVon(container);
    // Children go into the client for the form and into the parent peer's inner widget otherwise;
    // a container without a peer gets nothing.
    QWidget* ziel = &container == &form_ ? client_ : (elternPeer ? elternPeer->Innen() : nullptr);
    if (!ziel) return;
    bool neu = false;
    for (ui::Control* kind : container.Children()) {
        // Controls that already have a peer are skipped, so rebuilding after a Children change
        // only adds the new ones.
        if (PeerVon(*kind)) continue;
        std::unique_ptr<Peer> peer = ErzeugePeer(*kind, ziel, elternPeer, *this);
        if (!peer) continue;
        Peer* p = peer.get();
        PeerEintragen(std::move(peer));
        // A new peer first gets all aspects, then its own children, then KinderFertig, which can
        // rely on them.
        p->AllesAnwenden();
        if (kind->IsContainer()) KinderAufbauen(*kind);
        p->KinderFertig();
        neu = true;
    }
    // The tab order is set again only after a call for the form itself that added at least one
    // direct child. Each widget follows the one before it: for Edit, Button, Edit setTabOrder runs
    // twice and chains all three.
    if (!neu || &container != &form_) return;
    // Tab order of the whole form.
    std::vector<const ui::Control*> folge;
    TabFolge(form_, folge);
    QWidget* vorher = nullptr;
    for (const ui::Control* c : folge) {
        QWidget* w = Widget(*c);
        if (!w) continue;
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

void FormFenster::MenuAufbauen() {
    // Rebuilt from nothing: the old items are released and their actions forgotten; without a menu
    // nothing more happens.
    for (auto& [item, aktion] : aktionen_) {
        if (item->GetObserver() == this) item->SetObserver(nullptr);
    }
    aktionen_.clear();
    ui::MainMenu* menu = form_.Menu();
    if (!menu) return;
    // The bar is made once and placed as the layout's menu bar, above the client.
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(ZuQ(menu->Name()));
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    menuBar_->clear();
    menu->SetObserver(this);
    for (ui::MenuItem* item : menu->Items()) MenuEintrag(*item, menuBar_);
}

void FormFenster::MenuEintrag(ui::MenuItem& item, QWidget* ziel) {
    QAction* aktion = nullptr;
    // Separators and submenus are recorded and observed like plain items, submenus built depth
    // first; only plain items run UserClick when triggered.
    if (item.IsSeparator()) {
        aktion = new QAction(ziel);
        aktion->setSeparator(true);
    } else if (!item.Items().empty()) {
        auto* untermenue = new QMenu(ZuQ(item.Caption()), ziel);
        untermenue->setObjectName(ZuQ(item.Name()));
        for (ui::MenuItem* kind : item.Items()) MenuEintrag(*kind, untermenue);
        aktion = untermenue->menuAction();
    } else {
        aktion = new QAction(ZuQ(item.Caption()), ziel);
        connect(aktion, &QAction::triggered, this, [this, &item] { Sicher([&] { item.UserClick(); }); });
    }
    aktion->setObjectName(ZuQ(item.Name()));
    ziel->addAction(aktion);
    aktionen_[&item] = aktion;
    item.SetObserver(this);
    MenuAktualisieren(item);
}

void FormFenster::MenuAktualisieren(ui::MenuItem& item) {
    auto it = aktionen_.find(&item);
    if (it == aktionen_.end()) return;
    QAction* aktion = it->second;
    aktion->setVisible(item.Visible());
    aktion->setEnabled(item.Enabled());
    // A separator follows only visibility and enabled state.
    if (item.IsSeparator()) return;
    aktion->setText(ZuQ(item.Caption()));
    // Checkable only while checked: an unchecked item is a plain action without a check mark.
    aktion->setCheckable(item.Checked());
    aktion->setChecked(item.Checked());
    // The shortcut is read from its text; an empty text gives no shortcut.
    aktion->setShortcut(QKeySequence(ZuQ(item.ShortCut())));
    aktion->setStatusTip(ZuQ(item.Hint()));
}

void FormFenster::GroesseAnwenden() {
    // A sizeable form: limits cleared, the window as large as the client plus the menu bar,
    // bounded by the free area.
    if (form_.GetBorderStyle() == ui::BorderStyle::Sizeable) {
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int menuHoehe = menuBar_ ? menuBar_->sizeHint().height() : 0;
        // The window never grows beyond the screen's available area (the
        // part without panels and task bars); a maximised one fills it.
        QSize groesse(form_.Width(), form_.Height() + menuHoehe);
        // A form 800 x 600 with a 24-pixel menu bar on a free area of 1280 x 720 gives a window
        // 800 x 624; a form 800 x 900 gives 800 x 720 and a client 800 x 696.
        const QRect frei = VerfuegbarerBereich();
        if (form_.GetWindowState() == ui::WindowState::Maximized) {
            groesse = frei.size();
        } else {
            groesse = groesse.boundedTo(frei.size());
        }
        resize(groesse);
        client_->resize(groesse.width(), groesse.height() - menuHoehe);
    } else {
        // Other styles fix the client to the form's size and the layout to its contents, so the
        // window takes that size and cannot be resized.
        client_->setFixedSize(form_.Width(), form_.Height());
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    // A maximised window keeps the place the maximising gave it.
    if (form_.GetWindowState() != ui::WindowState::Maximized) move(form_.Left(), form_.Top());
}

QRect FormFenster::VerfuegbarerBereich() const {
    QScreen* s = screen();
    // The window's screen, else the primary one; without any screen the area is unbounded.
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QRect frei = s->availableGeometry();
    // The window frame of the desktop (title bar, borders), once known.
    const QRect rahmen = frameGeometry();
    const QRect innen = geometry();
    // The frame counts only once the window is visible and its frame is taller than its content: a
    // free area of 1920 x 1040 with a frame adding 2 across and 30 down leaves 1918 x 1010.
    if (isVisible() && rahmen.height() > innen.height()) {
        frei.setWidth(frei.width() - (rahmen.width() - innen.width()));
        frei.setHeight(frei.height() - (rahmen.height() - innen.height()));
    }
    return frei;
}

void FormFenster::FarbeAnwenden() {
    QPalette pal = QApplication::palette(client_);
    // The colour goes into the client's palette; the client fills its background only when the
    // form has its own colour.
    pal.setColor(QPalette::Window, FarbeZuQ(form_.GetColor(), pal));
    client_->setAutoFillBackground(!form_.ParentColor());
    client_->setPalette(pal);
    client_->setFont(SchriftZuQ(form_.GetFont()));
}

void FormFenster::Changed(ui::Component& component, ui::Aspect aspect) {
    // A detached window ignores every change.
    if (abgekoppelt_) return;
    if (&component != &form_) {
        if (auto* item = dynamic_cast<ui::MenuItem*>(&component)) {
            // Of other components only menu items matter: a Children change, or an item without an
            // action yet, rebuilds the whole menu, while a known item is just updated; all other
            // aspects are ignored.
            if (aspect == ui::Aspect::Children || aspect == ui::Aspect::Menu) {
                if (aspect == ui::Aspect::Children || !aktionen_.count(item)) {
                    MenuAufbauen();
                } else {
                    MenuAktualisieren(*item);
                }
            }
        }
        return;
    }
    // Under the counter, so a size applied here is not reported back as a user resize.
    ++aktualisiere_;
    switch (aspect) {
        case ui::Aspect::Text: setWindowTitle(ZuQ(form_.Caption())); break;
        case ui::Aspect::Bounds: GroesseAnwenden(); break;
        case ui::Aspect::Color:
        case ui::Aspect::Font: FarbeAnwenden(); break;
        case ui::Aspect::Menu: MenuAufbauen(); break;
        case ui::Aspect::Children: KinderAufbauen(form_); break;
        case ui::Aspect::Enabled: client_->setEnabled(form_.Enabled()); break;
        case ui::Aspect::Repaint: repaint(); break;
        case ui::Aspect::ZOrder: raise(); break;
        case ui::Aspect::ModalResult:
            // A result ends the modal loop; mrNone leaves it running.
            if (modalLoop_ && form_.ModalResult() != ui::mrNone) modalLoop_->quit();
            break;
        default: break;
    }
    --aktualisiere_;
}

FormFenster* FormFenster::Hauptfenster() {
    ui::Form* haupt = ui::Anwendung().MainForm();
    if (!haupt) return nullptr;
    // A detached window of the main form does not count.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = dynamic_cast<FormFenster*>(w);
        if (f && !f->abgekoppelt_ && &f->form_ == haupt) return f;
    }
    return nullptr;
}

QWidget* FormFenster::Fragender() {
    // Preference: the acting window, the active window, the running modal window, the main window.
    // Each must be visible and enabled, so a window disabled by a modal one is passed over; null
    // when none is usable.
    FormFenster* f = Handelnder();
    if (Benutzbar(f) && !f->abgekoppelt_) return f;
    QWidget* aktiv = QApplication::activeWindow();
    if (Benutzbar(aktiv)) return aktiv;
    if (FormFenster* m = LaufendesModal(); Benutzbar(m)) return m;
    if (FormFenster* h = Hauptfenster(); Benutzbar(h)) return h;
    return nullptr;
}

void FormFenster::Handelt() {
    // A detached window never becomes the acting one.
    if (!abgekoppelt_) Handelnder() = this;
}

void FormFenster::TransientSetzen(QWidget* oeffner) {
    // create() makes the native window, so the transient parent can be set before the window is
    // shown.
    create();
    QWindow* fenster = windowHandle();
    if (!fenster) return;
    // The opener's top-level window; no opener, or this window itself, gives none.
    QWindow* oben = oeffner && oeffner != this ? oeffner->window()->windowHandle() : nullptr;
    // Never a ring of windows each above the other.
    if (oben && InKette(oben, fenster)) oben = nullptr;
    // When A is transient for B and B is now to be transient for A, A's chain holds B, so B gets
    // no transient parent.
    fenster->setTransientParent(oben);
}

void FormFenster::Zeigen() {
    // The flags are worked out anew each time, since border, StayOnTop or main-form status may
    // have changed; setWindowFlags runs only on a difference, as it hides the window.
    const Qt::WindowFlags art = Fensterart(form_);
    if (windowFlags() != art) setWindowFlags(art);
    if (!modalLoop_ && !IstHauptform(form_)) {
        // Shown modeless: above the window that opened it, the modal window
        // running now or else the main window.
        if (!isVisible() && windowModality() != Qt::NonModal) setWindowModality(Qt::NonModal);
        // The opener is the innermost running modal window unless that is this one, else the main
        // window.
        FormFenster* oeffner = LaufendesModal();
        if (!oeffner || oeffner == this) oeffner = Hauptfenster();
        TransientSetzen(oeffner);
    }
    if (form_.GetWindowState() == ui::WindowState::Maximized) {
        // Without a window manager the maximised state alone changes nothing.
        setGeometry(VerfuegbarerBereich());
        showMaximized();
    } else {
        move(form_.Left(), form_.Top());
        show();
    }
    // Raised and activated also when visible already; the window becomes the acting one and the
    // form's active control gets the focus.
    raise();
    activateWindow();
    Handelt();
    if (ui::Control* aktiv = form_.ActiveControl()) {
        if (QWidget* w = Widget(*aktiv)) w->setFocus(Qt::OtherFocusReason);
    }
}

void FormFenster::Verbergen() {
    // Only a window that was active hands the activation back.
    const bool warAktiv = isActiveWindow();
    hide();
    // The window active before a modal run is taken and forgotten, so a later hide does not use it
    // again.
    QPointer<QWidget> vorher = aktivVorModal_;
    aktivVorModal_ = nullptr;
    if (Handelnder() == this) {
        auto* f = dynamic_cast<FormFenster*>(vorher.data());
        // The acting role goes back to that window when it is a visible form window, else to none.
        Handelnder() = f && f->isVisible() ? f : nullptr;
    }
    if (warAktiv && vorher && vorher->isVisible() && vorher->isEnabled()) vorher->activateWindow();
}

FormFenster* FormFenster::LaufendesModal() { return LaufendeModale().empty() ? nullptr : LaufendeModale().back(); }

void FormFenster::ModalAusfuehren() {
    // The window stays above the one active now. Run again after a refused
    // close, it keeps its place. A window that a running modal one has
    // disabled is active only until that modal window's activation has come
    // through.
    const bool neu = !isVisible();
    if (neu) {
        // The window that asked for this one; when none is active (a message
        // box has just closed), the running modal window or the main window.
        QWidget* vorher = QApplication::activeWindow();
        // The window below: the active one if usable and not this one; a disabled active window
        // while a modal one runs gives way to that modal window; then Fragender; and when that is
        // this window itself, the main window.
        if (!Benutzbar(vorher) || vorher == this || (!vorher->isEnabled() && LaufendesModal())) vorher = LaufendesModal();
        if (!Benutzbar(vorher) || vorher == this) vorher = Fragender();
        if (vorher == this) vorher = Hauptfenster();
        aktivVorModal_ = vorher;
    }
    // The windows open and usable now are disabled; all others, and those
    // shown while this one runs (a help viewer opened from it, say), take
    // input as usual. The window itself has no window modality.
    std::vector<QPointer<FormFenster>> gesperrt;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = dynamic_cast<FormFenster*>(w);
        // Each window disabled here counts the runs that disabled it and is enabled again only
        // when its count falls to zero; QPointer skips windows deleted meanwhile. Windows already
        // disabled are not touched.
        if (!f || f == this || f->abgekoppelt_ || !f->isVisible() || !f->isEnabled()) continue;
        f->setEnabled(false);
        ++f->gesperrt_;
        gesperrt.emplace_back(f);
    }

    QEventLoop schleife;
    // The loop is known to the window, so Changed(ModalResult) and Abkoppeln can quit it; the list
    // makes this the innermost running modal window.
    modalLoop_ = &schleife;
    LaufendeModale().push_back(this);
    // Undone however the loop ends (result set, window dropped, program
    // ended).
    struct Ende {
        FormFenster& f;
        std::vector<QPointer<FormFenster>>& gesperrt;
        ~Ende() {
            auto& laufend = LaufendeModale();
            laufend.erase(std::remove(laufend.begin(), laufend.end(), &f), laufend.end());
            f.modalLoop_ = nullptr;
            for (const QPointer<FormFenster>& g : gesperrt) {
                if (!g) continue;
                if (--g->gesperrt_ == 0) g->setEnabled(true);
            }
        }
    } ende{*this, gesperrt};

    const Qt::WindowFlags art = Fensterart(form_);
    if (windowFlags() != art) setWindowFlags(art);
    if (neu) {
        // Window-modal to the window below: the desktop keeps it in front of
        // that window and the window takes no input meanwhile.
        TransientSetzen(aktivVorModal_);
        // Window-modal only when a transient parent exists; without one the window is not modal
        // for Qt.
        setWindowModality(windowHandle() && windowHandle()->transientParent() ? Qt::WindowModal : Qt::NonModal);
    }
    Zeigen();
    // A result already set while showing means no loop at all; otherwise the call returns once the
    // loop quits, and Ende then restores the list and the disabled windows.
    if (form_.ModalResult() == ui::mrNone) schleife.exec(QEventLoop::DialogExec);
}

void FormFenster::Abkoppeln() {
    // A second call does nothing.
    if (abgekoppelt_) return;
    // A running modal loop ends, so ModalAusfuehren returns.
    if (modalLoop_) modalLoop_->quit();
    if (form_.GetObserver() == this) form_.SetObserver(nullptr);
    for (auto& [item, aktion] : aktionen_) {
        if (item->GetObserver() == this) item->SetObserver(nullptr);
    }
    aktionen_.clear();
    peers_.clear();
    peerVon_.clear();
    // From here on Changed, eventFilter, keyPressEvent and closeEvent treat the window as
    // detached, and it is no longer found as the main or the acting window.
    abgekoppelt_ = true;
    if (menuBar_) menuBar_->clear();
    hide();
    // Deleted later from the event loop rather than here, since the call may come from within this
    // window's own event handling.
    deleteLater();
}

void FormFenster::closeEvent(QCloseEvent* event) {
    // A detached window, or one with schliessen_ set, closes; any other close is refused and
    // handed to the form, which decides.
    if (abgekoppelt_ || schliessen_) {
        event->accept();
        return;
    }
    event->ignore();
    if (gesperrt_ > 0) return;  // a modal window runs
    Sicher([this] { form_.UserClose(); });
}

void FormFenster::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Becoming active makes it the acting window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Handelt();
}

void FormFenster::keyPressEvent(QKeyEvent* event) {
    QWidget* fokus = QApplication::focusWidget();
    // Enter and Escape without Ctrl or Alt go to the form only while no control has the focus; a
    // key from a focused control was already offered to the model through Peer::Taste and is not
    // sent again. Everything else goes to QWidget.
    const bool ohneFokus = !fokus || fokus == this || fokus == client_;
    const bool taste = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (abgekoppelt_ || !ohneFokus || !taste || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    const char zeichen = event->key() == Qt::Key_Escape ? '\x1b' : '\r';
    Handelt();
    Sicher([&] { form_.UserKey(zeichen); });
}

bool FormFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only the client's events matter, and none after detaching; the events always go on to the
    // client.
    if (objekt != client_ || abgekoppelt_) return false;
    switch (ereignis->type()) {
        case QEvent::Resize:
            // A resize the code applied (counter up) or on a form that is not sizeable is not
            // reported; a user resize goes to the form only when the size really differs, under
            // the counter, so the form resizing in turn is not reported again.
            if (!aktualisiere_ && form_.GetBorderStyle() == ui::BorderStyle::Sizeable) {
                const QSize s = client_->size();
                if (s.width() != form_.Width() || s.height() != form_.Height()) {
                    ++aktualisiere_;
                    Sicher([&] { form_.UserResize(s.width(), s.height()); });
                    --aktualisiere_;
                }
            }
            break;
        case QEvent::MouseMove:
            if (form_.OnMouseMove) {
                const QPoint p = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
                Sicher([&] { form_.UserMouseMove(p.x(), p.y()); });
            }
            break;
        case QEvent::MouseButtonRelease:
            // A release of any mouse button over the client runs OnClick.
            if (form_.OnClick) Sicher([&] { form_.UserClick(); });
            break;
        default: break;
    }
    return false;
}

}  // namespace qz::qt
