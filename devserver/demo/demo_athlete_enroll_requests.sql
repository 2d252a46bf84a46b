-- Enrolment business requests of a few registered demo athletes: each
-- athlete's latest request with its type, old and new value and state
-- (2 waiting, 3 rejected, 4 approved).
create table if not exists tbAthlete_Change (
  OrgID text not null, fGlid text not null, fChangeType integer, fOldValue text default '', fNewValue text default '',
  fChangeDeclare integer default 2, fUserID text default '', fTime text default '',
  primary key (OrgID, fGlid)
);

insert into tbAthlete_Change (OrgID, fGlid, fChangeType, fOldValue, fNewValue, fChangeDeclare, fUserID, fTime) values
  ('DEMO01', 'A00049', 0, '游泳', '田径', 2, '13800000003', '2024-05-06 09:12:00'),
  ('DEMO01', 'A00014', 1, '示范市第一中学', '示范县体育局|2099', 2, '13800000003', '2024-05-07 10:30:00'),
  ('DEMO01', 'A00019', 13, '', '李卫东', 4, '13800000003', '2024-04-21 15:02:00'),
  ('DEMO01', 'A00044', 7, '', '双计分|示范县体育局|2026|50', 3, '13800000003', '2024-04-28 11:45:00'),
  ('DEMO01', 'A00029', 6, '', 'GJ2024001||2026-12', 2, '13800000003', '2024-05-08 14:20:00'),
  ('DEMO01', 'A00034', 8, '0', '1', 2, '13800000003', '2024-05-09 16:05:00');

-- The values the record shows beside its row.
insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue) values
  ('DEMO01', 'A00004', 'trainingplace', '示范市体育中心'), ('DEMO01', 'A00004', 'cardno', 'ZJ2023004'),
  ('DEMO01', 'A00004', 'coachenroll', '李卫东'), ('DEMO01', 'A00049', 'trainingplace', '示范市游泳馆');
