#pragma once

namespace engine {
class Scene;
}

// Builds the scene "editor": the services, the camera over the map box, the thumbnail camera
// and its four probes, the map builder with every registered kind's template, the pointer
// ray and the editor's canvas. Objects do not fall while they are edited (no gravity).
void BuildEditorScene(engine::Scene& scene);

// Registers the map scenes' parts: the scene "editor" in the current engine's build list,
// scene switching's follow-ups for maps, and (once) a map builder in every build of the scene
// "gameplay".
void RegisterMapScenes();
