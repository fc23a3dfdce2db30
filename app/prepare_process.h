#pragma once

// Everything the program sets for the whole process, in one place, once the application object
// exists and before the window is made: SQLite is set up before its first connection, a write
// past the file-size limit fails instead of ending the process, the program's accessible
// interfaces stand for Qt's where Qt's read wrongly, the style draws its edges and handles
// plainly, and the palette stays readable. A second call does nothing.
void prepare_process();
