#pragma once

class GameData;

// Gives the catalogue's doll and level records the templates built here: each doll id its
// skin's doll, each level id its layout. Records that already have a template keep it; ids
// without a skin or layout stay data only. Safe to call again.
void AttachRunTemplates(GameData& data);
