// The one place where the program's parts are wired together before the main window starts: the
// program's main() calls it, and so does the start-up test, which takes the path a user takes.
#pragma once

void ComponiProgramma();
