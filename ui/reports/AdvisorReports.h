#pragma once
// The advisors' reports by the menu command that opens them.

class QWidget;

// Runs the report of the command modally; false when the command opens none.
bool OpenAdvisorReport(int commandId, QWidget* parent);
