-- Demo rows of the athlete page's history tables: the test items of type 3
-- (every sport) and type 5 (table tennis only) beside the seeded types 1
-- and 2, and more tests of 蒋诗涵 (A00003) over the types. Type 4 has no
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

-- The server keeps a test's values one column per item, named by the item's
-- field name, beside the body indices of the body-shape tests: the demo's
-- item rows are mirrored into those columns (the stand-in keeps both).
update School_Info_TestItem set FieldName = case ItemName
  when '身高' then 'Height' when '体重' then 'Weight' when '30米跑' then 'Run30' when '立定跳远' then 'StandJump'
  when '引体向上/次' then 'PullUp' when '坐位体前屈' then 'SitReach' when '1000米跑' then 'Run1000'
  when '肺活量' then 'VitalCapacity' when '臂展' then 'Span' when '坐高' then 'SitHeight' when '足弓' then 'Arch'
  when '步法移动' then 'Footwork' when '多球练习' then 'MultiBall' else FieldName end;
alter table School_Result_Test add column Height text default '';
alter table School_Result_Test add column Weight text default '';
alter table School_Result_Test add column Run30 text default '';
alter table School_Result_Test add column StandJump text default '';
alter table School_Result_Test add column PullUp text default '';
alter table School_Result_Test add column SitReach text default '';
alter table School_Result_Test add column Run1000 text default '';
alter table School_Result_Test add column VitalCapacity text default '';
alter table School_Result_Test add column Span text default '';
alter table School_Result_Test add column SitHeight text default '';
alter table School_Result_Test add column Arch text default '';
alter table School_Result_Test add column Footwork text default '';
alter table School_Result_Test add column MultiBall text default '';
alter table School_Result_Test add column Weight_Height text default '';
alter table School_Result_Test add column Span_Height text default '';
alter table School_Result_Test add column Ankle_Achilles text default '';
alter table School_Result_Test add column Coxa_Shoulder text default '';
alter table School_Result_Test add column Sit_Height text default '';
alter table School_Result_Test add column Coxa_Height text default '';
alter table School_Result_Test add column Shoulder_Height text default '';
alter table School_Result_Test add column UpperLimbs_Height text default '';
alter table School_Result_Test add column LegLongA_Height text default '';
alter table School_Result_Test add column LegLongB_Height text default '';
update School_Result_Test set Height = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '身高'), '');
update School_Result_Test set Weight = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '体重'), '');
update School_Result_Test set Run30 = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '30米跑'), '');
update School_Result_Test set StandJump = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '立定跳远'), '');
update School_Result_Test set PullUp = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '引体向上/次'), '');
update School_Result_Test set SitReach = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '坐位体前屈'), '');
update School_Result_Test set Run1000 = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '1000米跑'), '');
update School_Result_Test set VitalCapacity = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '肺活量'), '');
update School_Result_Test set Span = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '臂展'), '');
update School_Result_Test set SitHeight = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '坐高'), '');
update School_Result_Test set Arch = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '足弓'), '');
update School_Result_Test set Footwork = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '步法移动'), '');
update School_Result_Test set MultiBall = ifnull((select i.ItemValue from School_Result_Test_Item i where
  i.SchoolID = School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and
  i.TypeNo = School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '多球练习'), '');
update School_Result_Test set Weight_Height = '303.8', Span_Height = '+2', Ankle_Achilles = '0.86',
  Coxa_Shoulder = '0.72', Sit_Height = '0.53', Coxa_Height = '0.17', Shoulder_Height = '0.22',
  UpperLimbs_Height = '0.44', LegLongA_Height = '0.57', LegLongB_Height = '0.52' where TypeNo = '2';

-- The outline assessments likewise: one column per item, and the result the
-- records show beside the overall score.
update School_Info_OutlineItem set FieldName = case ItemName
  when '起跑技术' then 'StartSkill' when '途中跑' then 'MidRace' when '冲刺' then 'Sprint' when '出发' then 'Dive' when '转身' then 'Turn' when '划水效率' then 'StrokeRate' when '运球' then 'Dribble' when '投篮' then 'Shoot' when '发球' then 'Serve' when '接发球' then 'Receive' when '专项耐力' then 'Endurance' when '专项力量' then 'Strength' else FieldName end;
alter table School_Result_Outline add column Result text default '';
alter table School_Result_Outline add column StartSkill text default '';
alter table School_Result_Outline add column MidRace text default '';
alter table School_Result_Outline add column Sprint text default '';
alter table School_Result_Outline add column Dive text default '';
alter table School_Result_Outline add column Turn text default '';
alter table School_Result_Outline add column StrokeRate text default '';
alter table School_Result_Outline add column Dribble text default '';
alter table School_Result_Outline add column Shoot text default '';
alter table School_Result_Outline add column Serve text default '';
alter table School_Result_Outline add column Receive text default '';
alter table School_Result_Outline add column Endurance text default '';
alter table School_Result_Outline add column Strength text default '';
update School_Result_Outline set StartSkill = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '起跑技术'), '');
update School_Result_Outline set MidRace = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '途中跑'), '');
update School_Result_Outline set Sprint = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '冲刺'), '');
update School_Result_Outline set Dive = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '出发'), '');
update School_Result_Outline set Turn = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '转身'), '');
update School_Result_Outline set StrokeRate = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '划水效率'), '');
update School_Result_Outline set Dribble = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '运球'), '');
update School_Result_Outline set Shoot = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '投篮'), '');
update School_Result_Outline set Serve = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '发球'), '');
update School_Result_Outline set Receive = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '接发球'), '');
update School_Result_Outline set Endurance = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '专项耐力'), '');
update School_Result_Outline set Strength = ifnull((select i.ItemValue from School_Result_Outline_Item i where
  i.SchoolID = School_Result_Outline.SchoolID and i.AthleteID = School_Result_Outline.AthleteID and
  i.TypeNo = School_Result_Outline.TypeNo and i.TestDate = School_Result_Outline.TestDate and i.ItemName = '专项力量'), '');
update School_Result_Outline set Result = Evaluation;
