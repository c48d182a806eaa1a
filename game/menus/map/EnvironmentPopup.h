#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class LevelMenuEnvironment;

/// The map's chapter plate, with a wheel that turns to the environment on show.
class EnvironmentPopup : public Popup {
public:
    static void Describe(Schema<EnvironmentPopup>& schema);

    void DisplayEnvironement(Ref<LevelMenuEnvironment> environment, float rotationTime, const std::string& chapterName,
                             bool instant);
    /// Turns clockwise; an angle that lies the other way is taken at once.
    Routine RotateWheel(float targetRotation, float rotationTime);
    void SetRotation(float angle) { enviroWheel->SetLocalAngle(angle); }

private:
    Ref<SceneObject> enviroWheel;
    Ref<Text> chapterLabel;

    RoutineHandle turning;
};

} // namespace qs
