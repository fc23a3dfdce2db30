// SQLite in the text layer.
#include <SQLiteCpp/Database.h>
