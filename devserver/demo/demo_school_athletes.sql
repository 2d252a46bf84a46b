-- The schools' athlete records that the category and sending-unit shortcuts
-- read: SCH01's athletes carry three categories its catalogue lacks, SCH02's
-- carry only what its catalogues hold. Blank values and another
-- organisation's rows of the same schools stand beside them. These are
-- school records alone (their athletes have no register rows), so the
-- athlete lists and reports, which start from the register, list no more.

insert into tbAthlete_Info_School (OrgID, AthleteID, SchoolID, Quality, FromCounty) values
  ('DEMO01', 'SA0101', 'SCH01', '业余训练', '示范县体育局'),
  ('DEMO01', 'SA0102', 'SCH01', '走训', ''),
  ('DEMO01', 'SA0103', 'SCH01', '业余训练', '东湖区体育局'),
  ('DEMO01', 'SA0104', 'SCH01', '借读', '   '),
  ('DEMO01', 'SA0105', 'SCH01', '   ', null),
  ('DEMO01', 'SA0106', 'SCH01', '在训', '城关区体育局'),
  ('DEMO01', 'SA0201', 'SCH02', '走读生', '南湖街道'),
  ('DEMO01', 'SA0202', 'SCH02', '住校生', '北山镇'),
  ('DEMO01', 'SA0203', 'SCH02', '走读生', ''),
  ('DEMO01', 'SA0204', 'SCH02', '', '  '),
  ('DEMO01', 'SA0205', 'SCH02', null, '南湖街道'),
  ('DEMO03', 'SA0301', 'SCH01', '外县类别', '外县体育局'),
  ('DEMO03', 'SA0302', 'SCH02', '外县插班生', '外县乡');
