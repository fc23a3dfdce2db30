// A screen reaching up into the window that composes it.
#include "app/billing_app.h"
