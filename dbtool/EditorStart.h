#pragma once

class KVT_data;

// How KVTdata starts, shared by main() and the tests: everything before the
// message loop (Qt's own texts in Chinese, the program icon, the windows'
// behaviour while another program holds the database), then the editor
// window, created and shown. It deletes itself when it is closed.
KVT_data* StartEditor();
