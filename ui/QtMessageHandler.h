#pragma once
// The program's message-box handler: every platform::ShowMessage becomes a
// QMessageBox over the active window, run through RunModal.

void InstallQtMessageHandler();
