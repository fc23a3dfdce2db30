// A widget in the storage layer, by the module path every Qt target can see.
#include <QtWidgets/QLabel>
