#pragma once

class ProgramLinks;
class Start;

// How KVT2012 starts, shared by main() and the start-up benchmark.

// Wires the hooks through which KVT2012's windows reach each other (ProgramLinks.h).
void InstallProgramHooks(ProgramLinks& links);

// Everything before the message loop: Qt's own texts in Chinese, the
// windows' behaviour while another program holds a data file's lock, the
// desktop's handler of addresses, their
// look and icon, the hooks, then the splash, created, loaded and shown. The program does not end when
// its last window closes (between the splash's unload and Main's show there
// is none); Main ends it once every window is unloaded.
// The links are the run's: main() owns them and keeps them past the loop.
Start* StartProgram(ProgramLinks& links);

// After the message loop: the web windows' program, when it runs, unloads its
// windows and ends; KVT2012 waits for it (WebProgram::endProgram).
void EndProgram();
