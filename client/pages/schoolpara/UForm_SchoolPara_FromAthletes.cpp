// Categories and sending units found in the school's athlete records.
#include "UForm_SchoolPara.h"

void TFrmSchoolPara::connectAthleteDataAdds() {}
void TFrmSchoolPara::Panel14DblClick() {}
void TFrmSchoolPara::Panel11DblClick() {}
