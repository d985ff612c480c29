#pragma once

#include <string>

// Draws the thumbnail of saved map `name` again, in the current engine (whose data folder and
// content path are set): opens the map in the scene "editor" as the list's edit button does and
// writes "Map Editor/<name>.png" as a save would. False, with `error`, when the map is missing
// or unreadable or the picture cannot be written.
bool RewriteMapThumbnail(const std::string& name, std::string& error);
