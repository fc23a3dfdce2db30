#pragma once

class QAbstractScrollArea;

// Keeps `area` at its end whenever it was at its end before its content or its size changed:
// a bill table and a receipt that show their newest line and their total go on showing them
// when the window is made smaller.
void keep_at_end(QAbstractScrollArea* area);
