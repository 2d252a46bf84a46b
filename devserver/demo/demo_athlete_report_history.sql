-- Demo rows of the athlete page's history tables: the test items of type 3
-- (every sport) and type 5 (table tennis only) beside the seeded types 1
-- and 2, and more tests of 刘明一 (A00003) over the types. Type 4 has no
-- items, so its history writes no table. A00003's courses, outline
-- assessments, grades and results in both stores (with the outside results
-- of the second record B00003 of the same identity number) are seeded with
-- their tabs.
insert into School_Info_TestItem (SchoolID, TypeNo, Sport, ItemName, ShowOrder) values
  ('SCH01', '3', '', '臂展', 1), ('SCH01', '3', '', '坐高', 2), ('SCH01', '3', '', '足弓', 3),
  ('SCH01', '5', '乒乓球', '步法移动', 1), ('SCH01', '5', '乒乓球', '多球练习', 2);

insert into School_Result_Test (SchoolID, AthleteID, TypeNo, TestDate, Sport) values
  ('SCH01', 'A00003', '1', '2024-09-12', '乒乓球'), ('SCH01', 'A00003', '2', '2024-10-20', '乒乓球'),
  ('SCH01', 'A00003', '3', '2024-09-12', '乒乓球'), ('SCH01', 'A00003', '3', '2025-03-10', '乒乓球'),
  ('SCH01', 'A00003', '5', '2025-05-08', '乒乓球');
insert into School_Result_Test_Item (SchoolID, AthleteID, TypeNo, TestDate, ItemName, ItemValue, ItemOrder) values
  ('SCH01', 'A00003', '1', '2024-09-12', '身高', '158', 1), ('SCH01', 'A00003', '1', '2024-09-12', '体重', '48', 2),
  ('SCH01', 'A00003', '1', '2024-09-12', '30米跑', '4.8', 3),
  ('SCH01', 'A00003', '2', '2024-10-20', '坐位体前屈', '12.0', 1),
  ('SCH01', 'A00003', '2', '2024-10-20', '1000米跑', '4:05', 2),
  ('SCH01', 'A00003', '3', '2024-09-12', '臂展', '160', 1), ('SCH01', 'A00003', '3', '2024-09-12', '坐高', '84', 2),
  ('SCH01', 'A00003', '3', '2025-03-10', '臂展', '165', 1), ('SCH01', 'A00003', '3', '2025-03-10', '坐高', '86', 2),
  ('SCH01', 'A00003', '3', '2025-03-10', '足弓', '正常', 3),
  ('SCH01', 'A00003', '5', '2025-05-08', '步法移动', '18.6', 1),
  ('SCH01', 'A00003', '5', '2025-05-08', '多球练习', '92', 2);

-- The coach's name kept with each result's coach link, as the server's table has it.
alter table IRS_GameResult_Athlete_Coach add column Name text;
update IRS_GameResult_Athlete_Coach set Name = (select s.Name from Info_Staff s
  where s.OrgID = IRS_GameResult_Athlete_Coach.OrgID and s.StaffID = IRS_GameResult_Athlete_Coach.StaffID);
