#pragma once

#include "forms/Form.h"

class QPlainTextEdit;
class QProcess;

// The latency test of Main's "选区助手": runs the script KVTping.sh of the
// program folder and shows what it prints as it comes. Closing the window
// ends the script with everything it started.
class XQzs : public Form {
    Q_OBJECT
public:
    XQzs();
    ~XQzs() override;

    // Starts the script (by its absolute path, the arguments as a list, no
    // shell in between) in a new window, shown once the script runs. A
    // script that is missing or cannot be started: no window, nothing shown,
    // nullptr.
    static XQzs* start(const QString& script, const QStringList& arguments);

    QPlainTextEdit* Text1; // the script's output, line by line
    QProcess* Process;     // the running latency script

protected:
    void Form_Unload(bool& cancel) override;

private:
    void Process_Output();
    void endProcess();
};
