#pragma once

#include "forms/Form.h"

class Label;
class Timer;

// The splash window, the first window of KVT2012: it fades in and out on top of the other windows, runs the
// start-up checks at the end of the fade (missing database, the settings file's kvt section, the update notes
// and the desktop shortcut on a new version) and shows Main when it unloads.
class Start : public Form {
    Q_OBJECT
public:
    Start();

    Label* Qiandao; // "立马签到": the daily check-in link (签到)
    Timer* Timer1;  // fade-in step
    Timer* Timer2;  // fade-out step

    // The opacity the timer steps work on. The pointer handlers set it
    // without applying it, so what shows is the last applied value
    // (Form::fadeAlpha) until the next step applies this one plus or minus 1.
    int FadeAlpha = 0;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Form_MouseMove();
    void Qiandao_MouseMove();
    void Qiandao_Click();

    // Neither needs the window: the checks go on when the splash is closed
    // while one of their message boxes is open.
    static void RunStartupChecks();
    static void CreateDesktopShortcut();
};
