/*
 * Builds the sensor from the Finger section of the deployment settings, passing along the absolute
 * folder of the settings file with the replay list.
 */
#include "FingerSettings.h"

#include "DeploySettings.h"

#include <QFileInfo>

namespace FingerSettings {

std::shared_ptr<FingerSensor> MakeSensor()
{
    const QString section = QStringLiteral("Finger");
    return FingerSensor::Make(DeploySettings::Value(section, QStringLiteral("Sensor")),
                              DeploySettings::Value(section, QStringLiteral("ReplayList")),
                              QFileInfo(DeploySettings::FilePath()).absolutePath());
}

}  // namespace FingerSettings
