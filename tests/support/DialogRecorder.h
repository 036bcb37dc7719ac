#pragma once

#include "forms/Dialogs.h"

#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>
#include <variant>

// Stands in for the message boxes, input boxes and beeps while it lives
// (installs itself on construction, restores the real boxes on destruction).
// Every box is recorded; each box takes the next scripted answer from one
// queue, in order:
//
//     DialogRecorder dialogs;
//     dialogs.answerMessage(MsgResult::Cancel);     // the confirmation
//     dialogs.answerInput(QStringLiteral("张三"));  // then the input box
//     dialogs.answerSaveFile(folder + "/a.dat");   // a save-file box: the path
//     window->baocun->click();
//     QCOMPARE(dialogs.boxes().size(), 1);
//     QCOMPARE(dialogs.boxes()[0].text, QStringLiteral("将要保存“…”的数据，是否继续？"));
//     QCOMPARE(dialogs.beeps(), 0);
//
// A box that finds no answer queued, or an answer of the other kind (an input
// answer for a message box), fails the test at once: it reports the box's
// title and text as a test failure and throws UnexpectedDialog, which ends
// the test function (QtTest reports the exception too). Nothing ever waits
// for a user. When the box comes from inside Qt's event delivery (a handler
// run by a Pointer gesture), the exception leaves Qt's own clean-up undone:
// later tests of the same program may then fail too; mend the first failure.
class DialogRecorder final : public Dialogs {
public:
    enum class Kind { Message, Input, SaveFile };

    struct Box {
        Kind kind = Kind::Message;
        QString text; // the message, or the input box's prompt
        QString title;
        MsgStyle style;           // message boxes only
        QString defaultText;      // input boxes: the preset text; save-file boxes: the suggested path
        QWidget* owner = nullptr; // save-file boxes only
    };

    struct UnexpectedDialog : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    DialogRecorder();
    ~DialogRecorder() override;
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    // Queues the answer of the next message box.
    void answerMessage(MsgResult answer);
    // Queues the answer of the next input box; std::nullopt is Cancel.
    void answerInput(const std::optional<QString>& answer);
    // Queues the answer of the next save-file box: the chosen path, or
    // std::nullopt for Cancel.
    void answerSaveFile(const std::optional<QString>& path);

    const QList<Box>& boxes() const { return m_boxes; }
    int beeps() const { return m_beeps; }
    // Answers queued and not yet taken.
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void reset();

    MsgResult message(const QString& text, const MsgStyle& style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> saveFile(const QString& title, const QString& suggestedPath,
                                    QWidget* owner) override;
    void beep() override { ++m_beeps; }

private:
    struct SavePath {
        std::optional<QString> path;
    };
    using Answer = std::variant<MsgResult, std::optional<QString>, SavePath>;
    [[noreturn]] void fail(const Box& box, const char* why);

    QList<Box> m_boxes;
    QList<Answer> m_answers;
    int m_beeps = 0;
};
