/*
 * Stands in for Dialogs in tests. Each box call is first recorded in m_boxes. It then takes the
 * front of one answer queue shared by all three kinds of box, so answers must be queued in the
 * order the boxes appear. A missing answer, or one of another kind, goes to fail, which never
 * returns. Beeps are only counted. Installing and removing the recorder follow the object's
 * lifetime.
 */
#include "tests/support/DialogRecorder.h"

#include <QTest>

DialogRecorder::DialogRecorder()
{
    Dialogs::install(this);
}

DialogRecorder::~DialogRecorder()
{
    Dialogs::install(nullptr);
}

void DialogRecorder::answerMessage(MsgResult answer)
{
    m_answers.append(Answer(answer));
}

void DialogRecorder::answerInput(const std::optional<QString>& answer)
{
    m_answers.append(Answer(answer));
}

void DialogRecorder::answerSaveFile(const std::optional<QString>& path)
{
    // Wrapping the path in SavePath keeps it apart from an input answer, which has the same
    // std::optional<QString> type, so the variant can tell the two kinds apart.
    m_answers.append(Answer(SavePath{path}));
}

void DialogRecorder::reset()
{
    m_boxes.clear();
    m_answers.clear();
    m_beeps = 0;
}

void DialogRecorder::fail(const Box& box, const char* why)
{
    const QString kind = box.kind == Kind::Message ? QStringLiteral("message box")
                         : box.kind == Kind::Input ? QStringLiteral("input box")
                                                   : QStringLiteral("save-file box");
    const QByteArray text = QStringLiteral("Unexpected %1 (%2): title \"%3\", text \"%4\"")
                                .arg(kind, QString::fromLatin1(why), box.title, box.text)
                                .toUtf8();
    // qFail records the failure with the box's title and text. The throw then leaves the box call,
    // which must return an answer and has none to give.
    QTest::qFail(text.constData(), __FILE__, __LINE__);
    throw UnexpectedDialog(text.toStdString());
}

MsgResult DialogRecorder::message(const QString& text, const MsgStyle& style, const QString& title)
{
    Box box;
    box.kind = Kind::Message;
    box.text = text;
    box.title = title;
    box.style = style;
    // Recorded before the checks, so boxes() also holds the box that failed.
    m_boxes.append(box);
    if (m_answers.isEmpty())
        fail(box, "no answer queued");
    // Only the front answer is checked: an answer of the right kind further back in the queue does
    // not help.
    if (!std::holds_alternative<MsgResult>(m_answers.first()))
        fail(box, "an answer of another box is queued next");
    return std::get<MsgResult>(m_answers.takeFirst());
}

std::optional<QString> DialogRecorder::input(const QString& prompt, const QString& title,
                                             const QString& defaultText)
{
    Box box;
    box.kind = Kind::Input;
    box.text = prompt;
    box.title = title;
    box.defaultText = defaultText;
    m_boxes.append(box);
    if (m_answers.isEmpty())
        fail(box, "no answer queued");
    if (!std::holds_alternative<std::optional<QString>>(m_answers.first()))
        fail(box, "an answer of another box is queued next");
    return std::get<std::optional<QString>>(m_answers.takeFirst());
}

std::optional<QString> DialogRecorder::saveFile(const QString& title, const QString& suggestedPath,
                                                QWidget* owner)
{
    Box box;
    box.kind = Kind::SaveFile;
    box.title = title;
    box.defaultText = suggestedPath;
    box.owner = owner;
    m_boxes.append(box);
    if (m_answers.isEmpty())
        fail(box, "no answer queued");
    if (!std::holds_alternative<SavePath>(m_answers.first()))
        fail(box, "an answer of another box is queued next");
    return std::get<SavePath>(m_answers.takeFirst()).path;
}
