#pragma once

#include "forms/Form.h"

#include <QPointer>
#include <optional>

class Label;
class Line;
class Timer;

// The portrait window: a borderless 3000 × 3000 twips window that stands to
// the left of the main window and shows the chosen character's portrait from
// the folder KVTimages of the program folder. A close label "×" shows while
// the pointer moves over the window.
class XsTx : public Form {
    Q_OBJECT
public:
    // beside: the window it stands beside (the main window); placement does
    // nothing while that window is gone.
    explicit XsTx(Form* beside = nullptr);

    Line* Line1;   // top edge
    Line* Line2;   // left edge
    Line* Line3;   // right edge
    Line* Line4;   // bottom edge
    Label* Guanbi; // "×": closes the window (关闭)
    Timer* Timer1; // 1000 ms: hides Guanbi again

    // Places the window beside the main window and shows the character's
    // portrait, else the ordinary character's, else the missing-portrait text.
    // A minimised or maximised window is left alone.
    void LoadPortrait(const QString& characterName);

    // Right edge 200 twips left of the main window, top edges aligned; nothing
    // keeps it on the screen.
    void placeBesideMain();

    // The portrait file of a character in the program folder, or nothing when
    // the name cannot name a file of the folder (empty, "." or "..", or holding
    // a path separator or NUL): such a character has no portrait of its own.
    static std::optional<QString> PortraitPath(const QString& programFolder, const QString& characterName);
    static QString FallbackPortraitPath(const QString& programFolder);

    void Form_MouseMove();
    void Guanbi_MouseMove();
    void Timer1_Timer();
    void Guanbi_Click();

protected:
    void Form_Load() override;

private:
    // True when the file exists and decodes as a picture; the window then shows it.
    bool showPictureFile(const QString& path);

    QPointer<Form> m_beside;
};
