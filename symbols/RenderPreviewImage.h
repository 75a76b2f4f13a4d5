#pragma once
// Draws both display lines and the composite bracket into Image1's bitmap and
// puts the picture on the clipboard; nothing when both lines are empty.
void RenderPreviewImage();
