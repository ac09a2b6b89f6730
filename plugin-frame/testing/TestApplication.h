#pragma once
// The application object of a test of frame classes without a plug-in: made
// on first use, deleted after the last test (before static destruction, while
// the platform is still there).

class QApplication;

QApplication& testApplication();
