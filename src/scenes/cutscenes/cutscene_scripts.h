// What happens in each cutscene once its characters have made their entry.
#pragma once

namespace zubbly {

class CutsceneStage;

// Cutscenes 1 and 11 have no script: their camera and their tweens end them.
void customScene(int number, CutsceneStage& stage);

}  // namespace zubbly
