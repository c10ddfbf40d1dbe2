#include "data/xml.h"
