#pragma once

// Registers the traps and turrets as kinds of level object, under the names the map files
// store where the editor places them (a piston is "Pistol" there); the built-in levels place
// the rest by the names given here.
void RegisterTrapKinds();
