# Client units of the athlete page.
target_sources(client_lib PRIVATE
  pages/athlete/UForm_Athlete.h pages/athlete/UForm_Athlete.cpp
  pages/athlete/UForm_Athlete_Config.cpp
  pages/athlete/UForm_Athlete_Query.cpp
  pages/athlete/UForm_Athlete_Lists.cpp
  pages/athlete/UForm_Athlete_Codes.cpp
  pages/athlete/UForm_Athlete_Filters.cpp
  pages/athlete/AthleteRecord.h pages/athlete/AthleteRecord.cpp
  pages/athlete/UForm_Athlete_Record.cpp
  pages/athlete/UForm_Athlete_Save.cpp
  pages/athlete/UForm_Athlete_Rights.cpp
  pages/athlete/UForm_Athlete_Review.cpp
  pages/athlete/UForm_Athlete_Commands.cpp
  pages/athlete/UForm_Athlete_CampusCard.cpp
  pages/athlete/UForm_Athlete_IdentityCheck.cpp
  pages/athlete/UForm_Athlete_Flags.cpp
  pages/athlete/UForm_Athlete_Coaches.cpp
  # School business requests
  pages/athlete/UForm_Athlete_SchoolRequests.cpp
  # Enrolment business requests
  pages/athlete/UForm_Athlete_EnrollRequests.cpp
  pages/athlete/UForm_Athlete_EnrollReview.cpp
  frames/RecordPanel.h frames/RecordPanel.cpp
  frames/RecordFieldChecks.h frames/RecordFieldChecks.cpp
  # record layout, media column, card, fingerprints, imports, drops
  pages/athlete/UForm_Athlete_Layout.cpp
  pages/athlete/UForm_Athlete_Photos.cpp
  pages/athlete/UForm_Athlete_IdCard.cpp
  pages/athlete/UForm_Athlete_Finger.cpp
  frames/PhotoColumn.h frames/PhotoColumn.cpp
  frames/BigImagePanel.h frames/BigImagePanel.cpp
  frames/IDCardFmx.h frames/IDCardFmx.cpp
  pages/athlete/UForm_Athlete_Drop.cpp
  pages/athlete/UForm_Athlete_Import.cpp
  frames/PastedRowImport.h frames/PastedRowImport.cpp
  # the workbook import frame, its imports and the choice of import by a file's name
  datamodule/DataModule_Import_Frame.h datamodule/DataModule_Import_Frame.cpp
  datamodule/DataModule_Import_Registration.cpp
  datamodule/DataModule_Import_Registry.cpp
  datamodule/DataModule_Import_BoneAge.cpp
  datamodule/DataModule_Import_Results.cpp
  datamodule/DataModule_Import_SpecialLists.cpp
  datamodule/WorkbookImportChoice.h datamodule/WorkbookImportChoice.cpp
  pages/athlete/UForm_Athlete_Team.cpp
  pages/athlete/UForm_Athlete_InfoEntry.cpp
  pages/athlete/UForm_Athlete_Guns.cpp
  pages/athlete/UForm_Athlete_BuyPlans.cpp
  pages/athlete/UForm_Athlete_TeamPlans.cpp
  pages/athlete/UForm_Athlete_Training.cpp
  pages/athlete/UForm_Athlete_LineUp.cpp
  pages/athlete/UForm_Athlete_RowDelete.cpp
  # print and statistics menus
  pages/athlete/UForm_Athlete_ReportScope.cpp
  pages/athlete/UForm_Athlete_Reports.cpp
  pages/athlete/UForm_Athlete_ReportsLists.cpp
  pages/athlete/UForm_Athlete_ReportsCertificate.cpp
  pages/athlete/UForm_Athlete_ReportsHistory.cpp
  pages/athlete/UForm_Athlete_ReportsSchool.cpp
  pages/athlete/UForm_Athlete_ReportsMedical.cpp
  pages/athlete/UForm_Athlete_ReportsSummaries.cpp
  pages/athlete/UForm_Athlete_ReportsSquads.cpp
  pages/athlete/UForm_Athlete_ReportsTests.cpp
  pages/athlete/UForm_Athlete_ReportsTraining.cpp
  pages/athlete/UForm_Athlete_Results.cpp
  pages/athlete/UForm_Athlete_ResultEntry.cpp
  pages/athlete/UForm_Athlete_Batch.cpp
  pages/athlete/UForm_Athlete_ResultImport.cpp
  pages/athlete/UForm_Athlete_Subjects.cpp
  pages/athlete/UForm_Athlete_Culture.cpp
  pages/athlete/UForm_Athlete_Tests.cpp
  pages/athlete/AthleteSubjectLines.h
  pages/athlete/UForm_Athlete_Levels.cpp
  pages/athlete/UForm_Athlete_Medical.cpp
  pages/athlete/UForm_Athlete_RowMenu.cpp
  pages/athlete/AthleteRecordRows.h
  pages/athlete/UForm_Athlete_Cursor.h
)
