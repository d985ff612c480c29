#pragma once

// The first two scenes' screens, on canvases above the persistent one (the coin pane does not
// show through them).
// The boot scene's splash: the night sky, the title and the doll in its wheelchair.
void BuildBootSplash();
// The "Launcher" scene: the loading bar with its rider, the wheelchair picture and the dots,
// driven by the Launcher on the same object.
void BuildLauncherScreen();
