#pragma once

class Doll;

// Turning the doll template's bodies into the doll's parts.
namespace DollAssembly {

// When the doll wakes: a DollPart, its sound and its pass-through guard on every body below the
// doll, each part's hits, bone breaks and tears reported to the doll, the parts listed by name.
// Every part exists before any of them wakes, so each finds the part it hangs on.
void AddParts(Doll& doll);
// When the doll starts: each part's damage multiplier, sorting offset and hinge break force.
void SetUpParts(Doll& doll);

}  // namespace DollAssembly
