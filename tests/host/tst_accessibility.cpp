// SPDX-License-Identifier: MIT
// What screen readers and keyboard users meet: every focusable control of the
// gallery has a role and a name, check boxes tell their state, spin boxes and
// sliders their value, Tab walks a dialog in reading order, Space and Return
// press the focused button, Escape closes a dialog that has a close button
// and leaves one that must be answered, and the focus frame shows for the
// keyboard only.
#include "gallery.h"
#include "hostservices.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The roles of controls a user operates.
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
        return true;
    default:
        return false;
    }
}

// Components whose picture buttons, fields or menu entries still wait for
// the names their owners give them (accessibleName): each one named is taken
// off this list (an unexpected pass fails the test).
const QSet<QString> &stillUnnamed()
{
    static const QSet<QString> names = {
        // Their password fields: Qt Quick reports no name for a text input
        // in a password echo mode, whatever Accessible.name says.
        QStringLiteral("BasicLoginTextEdit"),
        QStringLiteral("LoginDlg"),
    };
    return names;
}

QString describe(QQuickItem *item)
{
    QString text = QString::fromLatin1(item->metaObject()->className());
    if (!item->objectName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(item->objectName());
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->objectName().isEmpty()) {
            text += QStringLiteral(" in \"%1\"").arg(p->objectName());
            break;
        }
    }
    return text;
}

bool shownAndEnabled(QQuickItem *item)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (!p->isVisible() || !p->isEnabled() || p->opacity() <= 0)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

void forEachItem(QQuickItem *root, const std::function<void(QQuickItem *)> &fn)
{
    fn(root);
    for (QQuickItem *child : root->childItems())
        forEachItem(child, fn);
}

void forEachInterface(QAccessibleInterface *iface, const std::function<void(QAccessibleInterface *)> &fn, int depth = 0)
{
    if (!iface || depth > 64)
        return;
    fn(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        forEachInterface(iface->child(i), fn, depth + 1);
}

QString dataFile(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(PLYVO_SOURCE_DIR "/tests/host/data/") + QLatin1String(name)).toString();
}

// The accessible object that stands for an item: the item's own, else that
// of the control it is part of (a field's text input, a classic control's
// mouse area).
QAccessibleInterface *accessibleOf(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    for (QQuickItem *p = item; !iface && p && p->parentItem(); p = p->parentItem())
        iface = QAccessible::queryAccessibleInterface(p->parentItem());
    return iface;
}

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *iface = accessibleOf(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The name a screen reader speaks for a control: its accessible name, else,
// for a Qt Quick button nobody named, its caption (Qt names a button after its
// caption when the reader starts).
QString nameOf(QQuickItem *item, QAccessibleInterface *iface)
{
    QString name = iface && iface->object() == item ? iface->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty() && iface && iface->object() != item)
        name = iface->text(QAccessible::Name).trimmed();
    if (name.isEmpty() && item->inherits("QQuickAbstractButton"))
        name = item->property("text").toString().trimmed();
    return name;
}

bool isInsideItem(QQuickItem *item, QQuickItem *container)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (p == container)
            return true;
    }
    return false;
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    QQuickItem *found = nullptr;
    forEachItem(root, [&](QQuickItem *item) {
        if (!found && item->objectName() == name)
            found = item;
    });
    return found;
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HostServices::loadModulePlugin();
        HostServices::addModuleImportPath(&m_engine);
        HostServices::Options options;
        options.camera = false;
        m_services = std::make_unique<HostServices>(options);
        m_services->install(&m_engine);
    }
    void cleanupTestCase() { m_services.reset(); }

    void galleryControlsHaveRoleAndName_data();
    void galleryControlsHaveRoleAndName();
    void checkedStateAndValues();
    void messageBoxByKeyboard();
    void profileEditorTabOrder();
    void escapeClosesAClosableDialog();
    void escapeLeavesTheLanguageChoice();
    void focusFrameForTheKeyboardOnly();

private:
    QObject *create(const QString &url, const QVariantMap &properties = {})
    {
        QQmlComponent component(&m_engine, QUrl(url));
        QObject *object = component.beginCreate(m_engine.rootContext());
        if (!object) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            object->setProperty(it.key().toUtf8(), it.value());
        component.completeCreate();
        return object;
    }
    // Shows an item in a window of its own, or a window as it is; the window
    // has the keyboard.
    QQuickWindow *show(QObject *object)
    {
        QQuickWindow *window = qobject_cast<QQuickWindow *>(object);
        if (!window) {
            auto *item = qobject_cast<QQuickItem *>(object);
            if (!item)
                return nullptr;
            m_host = std::make_unique<QQuickWindow>();
            const qreal w = item->width() > 0 ? item->width() : qMax<qreal>(item->implicitWidth(), 200);
            const qreal h = item->height() > 0 ? item->height() : qMax<qreal>(item->implicitHeight(), 100);
            item->setSize(QSizeF(qBound<qreal>(16, w, 1900), qBound<qreal>(16, h, 1060)));
            item->setParentItem(m_host->contentItem());
            m_host->resize(int(item->width()), int(item->height()));
            window = m_host.get();
        }
        screenReaderStarts();
        window->setModality(Qt::NonModal);
        window->show();
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }
    // As when a screen reader starts: the controls that exist fill in their
    // accessible properties.
    static void screenReaderStarts() { QAccessible::setActive(true); }
    QString focusedName(QQuickWindow *window)
    {
        QQuickItem *item = window->activeFocusItem();
        if (!item)
            return QStringLiteral("<none>");
        // A field's text input stands for the field.
        while (item->objectName().isEmpty() && item->parentItem())
            item = item->parentItem();
        return item->objectName();
    }

    QQmlEngine m_engine;
    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<QQuickWindow> m_host;
};

void TestAccessibility::galleryControlsHaveRoleAndName_data()
{
    QTest::addColumn<QString>("url");
    HostServices::initResources();
    for (const Gallery::Entry &entry : Gallery::entries())
        QTest::newRow(qPrintable(entry.name)) << entry.url;
}

// Every control the keyboard reaches has an accessible role and a name, and
// so has every control the accessible tree of the window lists.
void TestAccessibility::galleryControlsHaveRoleAndName()
{
    QFETCH(QString, url);
    std::unique_ptr<QObject> object(create(url));
    QVERIFY(object);
    if (!qobject_cast<QQuickItem *>(object.get()) && !qobject_cast<QQuickWindow *>(object.get()))
        QSKIP("not a visual component");
    QQuickWindow *window = show(object.get());
    QVERIFY(window);
    QTest::qWait(50);
    screenReaderStarts();

    QStringList faults;
    forEachItem(window->contentItem(), [&](QQuickItem *item) {
        if (!item->activeFocusOnTab() || !shownAndEnabled(item))
            return;
        QAccessibleInterface *iface = accessibleOf(item);
        // A Qt Quick control that nobody named gets its role, and a button
        // its caption as name, from Qt once a screen reader runs.
        const bool qtControl = item->inherits("QQuickControl");
        if ((!iface || !isControlRole(iface->role())) && !qtControl)
            faults
                << QStringLiteral("%1: no control role (%2)").arg(describe(item)).arg(iface ? int(iface->role()) : -1);
        else if (nameOf(item, iface).isEmpty())
            faults << QStringLiteral("%1: no name").arg(describe(item));
    });
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    forEachInterface(root, [&](QAccessibleInterface *iface) {
        if (!isControlRole(iface->role()) || iface->state().invisible || iface->state().disabled)
            return;
        auto *item = qobject_cast<QQuickItem *>(iface->object());
        if (!item || !shownAndEnabled(item))
            return;
        if (nameOf(item, iface).isEmpty())
            faults << QStringLiteral("%1 (role %2): no name").arg(describe(item)).arg(int(iface->role()));
    });
    faults.removeDuplicates();
    if (stillUnnamed().contains(QString::fromLatin1(QTest::currentDataTag()))) {
        qInfo().noquote() << "still unnamed:" << faults.join(QStringLiteral("; "));
        QEXPECT_FAIL("", "the owners do not name every control yet", Abort);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    window->hide();
    m_host.reset();
}

void TestAccessibility::checkedStateAndValues()
{
    std::unique_ptr<QObject> root(create(dataFile("AccessibleControls.qml")));
    QVERIFY(root);
    QQuickWindow *window = show(root.get());
    QVERIFY(window);

    for (const char *name : {"styleCheck", "radio"}) {
        auto *item = root->findChild<QQuickItem *>(QLatin1String(name));
        QVERIFY2(item, name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        QVERIFY(iface);
        QVERIFY(iface->state().checkable);
        const bool before = iface->state().checked;
        QCOMPARE(before, item->property("checked").toBool());
        item->setProperty("checked", !before);
        QCOMPARE(bool(iface->state().checked), !before);
    }

    auto *slider = root->findChild<QQuickItem *>(QStringLiteral("slider"));
    QVERIFY(slider);
    QAccessibleInterface *sliderIface = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(sliderIface->role(), QAccessible::Slider);
    QCOMPARE(sliderIface->text(QAccessible::Name), QStringLiteral("Fan speed"));
    QVERIFY(sliderIface->valueInterface());
    QCOMPARE(sliderIface->valueInterface()->currentValue().toDouble(), 40.0);
    QCOMPARE(sliderIface->valueInterface()->maximumValue().toDouble(), 100.0);
    slider->setProperty("value", 60);
    QCOMPARE(sliderIface->valueInterface()->currentValue().toDouble(), 60.0);

    auto *spin = root->findChild<QQuickItem *>(QStringLiteral("spin"));
    QVERIFY(spin);
    QAccessibleInterface *spinIface = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(spinIface->role(), QAccessible::SpinBox);
    QCOMPARE(spinIface->text(QAccessible::Name), QStringLiteral("Layer height"));
    QCOMPARE(spinIface->text(QAccessible::Description), QStringLiteral("mm"));
    QVERIFY(spinIface->valueInterface());
    QVERIFY(spinIface->valueInterface()->currentValue().isValid());
    // The field of the spin box reads the value in user units.
    auto *field = qvariant_cast<QQuickItem *>(spin->property("contentItem"));
    QVERIFY(field);
    QAccessibleInterface *fieldIface = QAccessible::queryAccessibleInterface(field);
    QCOMPARE(fieldIface->role(), QAccessible::EditableText);
    QCOMPARE(fieldIface->text(QAccessible::Name), QStringLiteral("Layer height"));
    QCOMPARE(fieldIface->text(QAccessible::Value), QStringLiteral("0.20"));
    QMetaObject::invokeMethod(spin, "setRealValue", Q_ARG(QVariant, 0.35));
    QCOMPARE(fieldIface->text(QAccessible::Value), QStringLiteral("0.35"));

    // Names: the owner's, else the caption, else the tool tip, else the
    // placeholder; the tool tip is the description.
    const QList<QPair<QString, QPair<QString, QString>>> names = {
        {QStringLiteral("captioned"), {QStringLiteral("Slice"), QStringLiteral("Slice the plate")}},
        {QStringLiteral("pictured"), {QStringLiteral("Delete model"), QString()}},
        {QStringLiteral("owned"), {QStringLiteral("Close the panel"), QString()}},
        // (Qt reads a field's placeholder as its description too.)
        {QStringLiteral("placeheld"), {QStringLiteral("Search models"), QStringLiteral("Search models")}},
        {QStringLiteral("combo"), {QStringLiteral("Quality"), QStringLiteral("The print quality")}},
    };
    for (const auto &row : names) {
        auto *item = root->findChild<QQuickItem *>(row.first);
        QVERIFY2(item, qPrintable(row.first));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        QVERIFY2(iface, qPrintable(row.first));
        QCOMPARE(iface->text(QAccessible::Name), row.second.first);
        QCOMPARE(iface->text(QAccessible::Description), row.second.second);
    }
    window->hide();
    m_host.reset();
}

// A message box driven by the keyboard alone: focus is on its first control
// when it opens, Tab and Shift+Tab walk it in reading order, Space and Return
// press the focused button.
void TestAccessibility::messageBoxByKeyboard()
{
    std::unique_ptr<QObject> box(create(QStringLiteral("qrc:/PlyvoUI/secondqml/BasicMessageDialog.qml")));
    QVERIFY(box);
    QMetaObject::invokeMethod(box.get(), "showTripleBtn");
    QMetaObject::invokeMethod(box.get(), "showCheckBox", Q_ARG(QVariant, true));
    QSignalSpy accepted(box.get(), SIGNAL(accept()));
    QSignalSpy cancelled(box.get(), SIGNAL(cancel()));
    QSignalSpy ignored(box.get(), SIGNAL(ignore()));
    QQuickWindow *window = show(box.get());
    QVERIFY(window);
    QTRY_COMPARE(focusedName(window), QStringLiteral("messageCheckBox"));
    QCOMPARE(accessibleName(window->activeFocusItem()), QStringLiteral("Next time it will not pop up, remember that?"));

    const QStringList order
        = {QStringLiteral("messageButton0"), QStringLiteral("messageButton1"), QStringLiteral("messageButton2"),
           QStringLiteral("dialogCloseButton"), QStringLiteral("messageCheckBox")};
    for (const QString &name : order) {
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(window), name);
    }
    for (int i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedName(window), order.at(i));
    }
    // Back on the check box: Space ticks it.
    while (focusedName(window) != QStringLiteral("messageCheckBox"))
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(box->property("checkedFlag").toBool());

    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(focusedName(window), QStringLiteral("messageButton1"));
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!window->isVisible());
    QCOMPARE(accepted.count(), 0);

    // Opened again: Return presses the first button.
    window->show();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(focusedName(window), QStringLiteral("messageCheckBox"));
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(ignored.count(), 0);
    QVERIFY(!window->isVisible());
}

// The profile editor: focus starts on its first field, Tab walks the form in
// reading order (down the left column, down the right one, then the buttons
// from left to right) and Shift+Tab walks back the same way; every stop has a
// name.
void TestAccessibility::profileEditorTabOrder()
{
    std::unique_ptr<QObject> editor(create(QStringLiteral("qrc:/gallery/EditProfile.qml")));
    QVERIFY(editor);
    QQuickWindow *window = show(editor.get());
    QVERIFY(window);

    QStringList expected;
    auto keysOf = [&](const char *rows) {
        for (const QVariant &row : editor->property(rows).toList())
            expected << row.toMap().value(QStringLiteral("key")).toString();
    };
    keysOf("leftTextRows");
    expected << QStringLiteral("adhesion_type") << QStringLiteral("support_enable");
    keysOf("leftLowerRows");
    keysOf("rightRows");
    QVERIFY(expected.size() > 10);
    for (const char *button : {"resetButton", "saveButton", "advancedButton", "cancelButton"}) {
        auto *item = editor->findChild<QQuickItem *>(QLatin1String(button));
        QVERIFY2(item, button);
        if (item->isEnabled())
            expected << QLatin1String(button);
    }
    expected << QStringLiteral("dialogCloseButton") << expected.first();

    QTRY_COMPARE(focusedName(window), expected.first());
    QQuickItem *scroller = findItem(window->contentItem(), QStringLiteral("profileFormScroll"));
    QVERIFY(scroller);
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(window), expected.at(i));
        QQuickItem *item = window->activeFocusItem();
        QAccessibleInterface *iface = accessibleOf(item);
        QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), qPrintable(describe(item)));
        // The form scrolls to show the field the keyboard is on.
        QQuickItem *field = findItem(window->contentItem(), expected.at(i));
        if (scroller && field && isInsideItem(field, scroller)) {
            const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
            const QRectF at = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
            QVERIFY2(shown.contains(at), qPrintable(expected.at(i)));
        }
    }
    for (int i = expected.size() - 2; i >= 0; --i) {
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedName(window), expected.at(i));
    }
    // A field is read by its label, without the colon.
    QQuickItem *layer = findItem(window->contentItem(), QStringLiteral("layer_height"));
    QVERIFY(layer);
    QCOMPARE(accessibleName(layer), QStringLiteral("Layer Height"));
    window->hide();
}

void TestAccessibility::escapeClosesAClosableDialog()
{
    std::unique_ptr<QObject> box(create(QStringLiteral("qrc:/PlyvoUI/secondqml/BasicMessageDialog.qml")));
    QVERIFY(box);
    QSignalSpy closed(box.get(), SIGNAL(closeDlg()));
    QQuickWindow *window = show(box.get());
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(closed.count(), 1);

    // Escape on an open combo box closes the list, not the dialog.
    std::unique_ptr<QObject> dialog(create(dataFile("ComboDialog.qml")));
    QVERIFY(dialog);
    window = show(dialog.get());
    QVERIFY(window);
    auto *combo = dialog->findChild<QQuickItem *>(QStringLiteral("combo"));
    QVERIFY(combo);
    QTRY_COMPARE(focusedName(window), QStringLiteral("combo"));
    QTest::keyClick(window, Qt::Key_Space);
    auto *popup = qvariant_cast<QObject *>(combo->property("popup"));
    QTRY_VERIFY(popup->property("visible").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QVERIFY(window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// The first-start language choice has no close button: Escape leaves it open.
void TestAccessibility::escapeLeavesTheLanguageChoice()
{
    std::unique_ptr<QObject> choice(create(QStringLiteral("qrc:/PlyvoUI/secondqml/LanguageSelectDlg.qml")));
    QVERIFY(choice);
    QQuickWindow *window = show(choice.get());
    QVERIFY(window);
    QTRY_COMPARE(focusedName(window), QStringLiteral("languageBox"));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(!choice->property("closableByKey").toBool());
    // Its controls still work from the keyboard.
    QSignalSpy chosen(choice.get(), SIGNAL(sigOkButtonClicked(QVariant)));
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(focusedName(window), QStringLiteral("languageNextButton"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    window->hide();
}

// The focus frame: shown on a control the keyboard moved to, never after a
// click; in both themes it takes the theme's focus colour.
void TestAccessibility::focusFrameForTheKeyboardOnly()
{
    std::unique_ptr<QObject> root(create(dataFile("AccessibleControls.qml")));
    QVERIFY(root);
    QQuickWindow *window = show(root.get());
    QVERIFY(window);
    auto *button = root->findChild<QQuickItem *>(QStringLiteral("captioned"));
    QVERIFY(button);
    auto *frame = button->findChild<QQuickItem *>(QStringLiteral("focusFrame"));
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QVERIFY(button->hasActiveFocus());
    QVERIFY(!frame->isVisible());
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(button->hasActiveFocus());
    QVERIFY(frame->isVisible());

    QObject *constants = nullptr;
    QQmlComponent probe(&m_engine);
    probe.setData("import QtQml 2.15\nimport PlyvoUI 1.0\nQtObject { property var c: Constants }", QUrl());
    std::unique_ptr<QObject> holder(probe.create());
    QVERIFY(holder);
    constants = qvariant_cast<QObject *>(holder->property("c"));
    QVERIFY(constants);
    const int theme = constants->property("currentTheme").toInt();
    QSet<QRgb> colours;
    for (int t : {0, 1}) {
        constants->setProperty("currentTheme", t);
        const QColor colour = qvariant_cast<QColor>(QQmlProperty::read(frame, QStringLiteral("border.color")));
        QCOMPARE(colour, qvariant_cast<QColor>(constants->property("focusFrameColor")));
        colours << colour.rgb();
    }
    QCOMPARE(colours.size(), 2);
    constants->setProperty("currentTheme", theme);
    window->hide();
    m_host.reset();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
