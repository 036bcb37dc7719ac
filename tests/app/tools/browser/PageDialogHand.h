#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <functional>

// Stands in for the user at the boxes of the pages' dialogs (PageDialog, a
// QDialog named "PageDialog" in the web library) while it lives. The box
// runs a loop of its own inside the engine's call, so what the user does
// there cannot come from the test function's own line: each box that shows
// takes the next queued action, run inside the box's loop once the box is
// up. A box that finds no action queued fails the test and is rejected, so
// nothing waits for a user.
//
//     PageDialogHand hand;
//     hand.then(PageDialogHand::click("确定"));
//     runScript(view, "alert('x')");            // the box comes, is answered
//     QCOMPARE(hand.seen().at(0).text, "x");
class PageDialogHand : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        bool promptShown = false;
        QString defaultText;
        bool stopOffered = false;
        QStringList buttons;
        // What held input while the box was up (seen once it was up).
        bool anyModalWindow = true;
        bool pageEnabled = true;
        bool menusEnabled = true;
    };
    using Action = std::function<void(QDialog*)>;

    PageDialogHand() { qApp->installEventFilter(this); }
    ~PageDialogHand() override { qApp->removeEventFilter(this); }
    PageDialogHand(const PageDialogHand&) = delete;
    PageDialogHand& operator=(const PageDialogHand&) = delete;

    void then(Action action) { m_actions.append(std::move(action)); }
    const QList<Box>& seen() const { return m_seen; }
    int pendingActions() const { return int(m_actions.size()); }

    // A click of the named button ("确定", "取消").
    static Action click(const QString& button)
    {
        return [button](QDialog* box) {
            for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons())
                if (b->text() == button) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            QTest::qFail("no such button on the box", __FILE__, __LINE__);
            box->reject();
        };
    }
    // Types into the prompt's line over the preset text, then a click on 确定
    // (or the key given, to the line).
    static Action type(const QString& text, Qt::Key then = Qt::Key_unknown)
    {
        return [text, then](QDialog* box) {
            auto* line = box->findChild<QLineEdit*>(QStringLiteral("Answer"));
            line->selectAll();
            // One key that brings the whole text, as a Chinese input does.
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, text, Qt::NoModifier);
            if (then == Qt::Key_unknown)
                click(QStringLiteral("确定"))(box);
            else
                QTest::keyClick(line, then);
        };
    }
    // A key to the box's focused control.
    static Action key(Qt::Key key)
    {
        return [key](QDialog* box) {
            QWidget* focused = box->focusWidget();
            QTest::keyClick(focused ? focused : box, key);
        };
    }
    // Ticks the offer to stop the page's dialogs, then a click on 确定.
    static Action stopThem()
    {
        return [](QDialog* box) {
            // On its square, at the left: the rest of the line is no part of it.
            auto* offer = box->findChild<QCheckBox*>(QStringLiteral("StopDialogs"));
            QTest::mouseClick(offer, Qt::LeftButton, {}, QPoint(offer->height() / 2, offer->height() / 2));
            click(QStringLiteral("确定"))(box);
        };
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || watched->objectName() != QLatin1String("PageDialog"))
            return false;
        auto* box = qobject_cast<QDialog*>(watched);
        if (!box)
            return false;
        m_seen << describe(box);
        const qsizetype index = m_seen.size() - 1;
        QPointer<QDialog> shown(box);
        QMetaObject::invokeMethod(
            this,
            [this, shown, index] {
                if (!shown)
                    return;
                describeHold(shown, m_seen[index]);
                if (m_actions.isEmpty()) {
                    QTest::qFail("a page dialog with no action queued", __FILE__, __LINE__);
                    shown->reject();
                    return;
                }
                m_actions.takeFirst()(shown);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static Box describe(QDialog* box)
    {
        Box seen;
        seen.title = box->windowTitle();
        seen.text = box->findChild<QLabel*>(QStringLiteral("Message"))->text();
        auto* line = box->findChild<QLineEdit*>(QStringLiteral("Answer"));
        seen.promptShown = !line->isHidden();
        seen.defaultText = line->text();
        seen.stopOffered = !box->findChild<QCheckBox*>(QStringLiteral("StopDialogs"))->isHidden();
        for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons())
            seen.buttons << b->text();
        return seen;
    }

    static void describeHold(QDialog* box, Box& seen)
    {
        seen.anyModalWindow = QGuiApplication::modalWindow() != nullptr || QApplication::activeModalWidget();
        if (QWidget* window = box->parentWidget()) {
            seen.pageEnabled = window->findChild<QWidget*>(QStringLiteral("IE1"))->isEnabled();
            seen.menusEnabled = window->findChild<QMenuBar*>()->isEnabled();
        }
    }

    QList<Action> m_actions;
    QList<Box> m_seen;
};
