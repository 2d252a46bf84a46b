#pragma once
// What the fingerprint library reads of the deployment file.

#include "FingerSensor.h"

#include <memory>

namespace FingerSettings {

// The configured sensor ([Finger] Sensor, [Finger] ReplayList), or none.
std::shared_ptr<FingerSensor> MakeSensor();

}  // namespace FingerSettings
