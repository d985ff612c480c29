#pragma once

class GameData;

// Gives the catalogue's records the templates built here: each doll id its skin's doll, each
// vehicle, kit and prop id its template, each level id its layout. Records that already have
// a template keep it; ids without one stay data only. Safe to call again.
void AttachRunTemplates(GameData& data);
