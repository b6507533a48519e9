// Errors of the report and drawing-file writers shown to the user: the platform shows them
// (a stop box under Windows); the native build records them for the tests.
#pragma once

// Shows message `message_id` as an error over the active window.
void ShowOutputError(int message_id);
