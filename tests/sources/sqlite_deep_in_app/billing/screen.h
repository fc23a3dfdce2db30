#pragma once
#include "store/bills.h"
