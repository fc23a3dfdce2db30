// A relative include that climbs out of store/ into a layer above.
#include "../widgets/layout.h"
