#pragma once

#include "foundation/catalogue/items/InstantiateObject.h"

// Base of every placeable trap and turret.
class Prop : public InstantiateObject {};
