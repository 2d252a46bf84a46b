-- Coach plan documents of the sports school: plans, summaries and meeting
-- records of its coaches by month, with the remarks of the research,
-- medical and team staff (remark texts as the client sends them: Base64 of
-- code-page-936 lines). Content holds the document itself in Base64.
create table if not exists Info_Coach_Plans (
  DocID integer primary key autoincrement,
  OrgID text not null, SchoolID text, StaffID text, GroupName text,
  DocType text, DocTypeInt integer, DocClass integer, PlanYear text, PlanMonth text, PlanDate text,
  PageNo integer default 0, DocName text, FileName text, DocStatus integer default 0,
  DocTime text, DocSize text, Content text default '',
  Technical_Remark text default '', Technical_Staff text default '', Technical_StaffID text default '',
  Technical_Time text default '',
  Medical_Remark text default '', Medical_Staff text default '', Medical_StaffID text default '',
  Medical_Time text default '',
  Manage_Remark text default '', Manage_Staff text default '', Manage_StaffID text default '',
  Manage_Time text default ''
);

-- Two coaches of the sports school SCH01 in the athletics centre, over
-- several months: annual plans (101), week plans (104, which take remarks),
-- an annual summary (106) and a meeting record (110, which takes remarks).
-- The second week plan of each coach has no remark yet, so that the school's
-- managers can write one.
insert into Info_Coach_Plans (DocID, OrgID, SchoolID, StaffID, GroupName, DocType, DocTypeInt, DocClass, PlanYear,
  PlanMonth, PlanDate, PageNo, DocName, FileName, DocStatus, DocTime, DocSize,
  Technical_Remark, Technical_Staff, Technical_StaffID, Technical_Time,
  Medical_Remark, Medical_Staff, Medical_StaffID, Medical_Time,
  Manage_Remark, Manage_Staff, Manage_StaffID, Manage_Time) values
  (9001, 'DEMO01', 'SCH01', 'S0002', '田径训练中心', '年度计划', 101, 1, '2024', '', '2024', 1,
   '田径训练中心-年度计划-李教练-2024', '田径训练中心-年度计划-李教练-2024.pdf', 1, '2024-01-05 09:20:00', '48.0KB',
   '', '', '', '', '', '', '', '', '', '', '', ''),
  (9002, 'DEMO01', 'SCH01', 'S0002', '田径训练中心', '周计划', 104, 1, '2024', '03', '2024-03-04', 1,
   '田径训练中心-周计划-李教练-20240304', '田径训练中心-周计划-李教练-20240304.pdf', 1, '2024-03-03 17:45:00', '22.5KB',
   'sb7W3NG1wbe4urrJsLLFxbrPwO2how0KvajS6dT2vNO6y9DEwabBv9G1wbehow0K', '陈科研', 'S0401', '2024-03-05 09:12:00',
   '', '', '', '',
   'zazS4rG+1tzRtcG3vMa7rqGjDQo=', '李教练', 'S0002', '2024-03-05 10:00:00'),
  (9003, 'DEMO01', 'SCH01', 'S0002', '田径训练中心', '周计划', 104, 1, '2024', '03', '2024-03-11', 1,
   '田径训练中心-周计划-李教练-20240311', '田径训练中心-周计划-李教练-20240311.pdf', 1, '2024-03-10 18:02:00', '23.1KB',
   '', '', '', '', '', '', '', '', '', '', '', ''),
  (9004, 'DEMO01', 'SCH01', 'S0002', '田径训练中心', '训科医周例会记录', 110, 1, '2024', '03', '2024-03-08', 1,
   '田径训练中心-训科医周例会记录-李教练-20240308', '田径训练中心-训科医周例会记录-李教练-20240308.pdf', 1,
   '2024-03-08 16:30:00', '18.7KB',
   'wP274bzHwrzN6tX7o6zRtcG3yv2+3dLRuem1taGjDQo=', '陈科研', 'S0401', '2024-03-09 08:40:00',
   'wb3D+7bT1LH117nYvdrH4c6ixaTJy6Os0tGwssXFwO3BxqGjDQrXotLiyPzHsLvWuLShow0K', '刘医生', 'S0402',
   '2024-03-09 09:05:00',
   '', '', '', ''),
  (9005, 'DEMO01', 'SCH01', 'S0002', '田径训练中心', '年度总结', 106, 1, '2023', '', '2023', 1,
   '田径训练中心-年度总结-李教练-2023', '田径训练中心-年度总结-李教练-2023.pdf', 1, '2023-12-28 15:10:00', '61.4KB',
   '', '', '', '', '', '', '', '', '', '', '', ''),
  (9006, 'DEMO01', 'SCH01', 'S0101', '田径训练中心', '年度计划', 101, 1, '2024', '', '2024', 1,
   '田径训练中心-年度计划-周教练-2024', '田径训练中心-年度计划-周教练-2024.pdf', 1, '2024-01-06 10:00:00', '39.8KB',
   '', '', '', '', '', '', '', '', '', '', '', ''),
  (9007, 'DEMO01', 'SCH01', 'S0101', '田径训练中心', '周计划', 104, 1, '2024', '03', '2024-03-04', 1,
   '田径训练中心-周计划-周教练-20240304', '田径训练中心-周计划-周教练-20240304.pdf', 1, '2024-03-03 20:15:00', '20.2KB',
   '', '', '', '', '', '', '', '',
   'x+uyubPk16jP7ry8yvXRtcG3xNrI3aGjDQo=', '王建国', 'S0001', '2024-03-05 11:30:00'),
  (9008, 'DEMO01', 'SCH01', 'S0101', '田径训练中心', '周计划', 104, 1, '2024', '04', '2024-04-01', 1,
   '田径训练中心-周计划-周教练-20240401', '田径训练中心-周计划-周教练-20240401.pdf', 1, '2024-03-31 19:40:00', '21.9KB',
   '', '', '', '', '', '', '', '', '', '', '', ''),
  (9009, 'DEMO01', 'SCH01', 'S0101', '田径训练中心', '年度总结', 106, 1, '2023', '', '2023', 1,
   '田径训练中心-年度总结-周教练-2023', '田径训练中心-年度总结-周教练-2023.pdf', 1, '2023-12-29 09:00:00', '55.0KB',
   '', '', '', '', '', '', '', '', '', '', '', '');

-- A unit's plans (the unit is the owner: funcmode "1").
insert into Info_Coach_Plans (DocID, OrgID, SchoolID, StaffID, GroupName, DocType, DocTypeInt, DocClass, PlanYear,
  PlanMonth, PlanDate, PageNo, DocName, FileName, DocStatus, DocTime, DocSize) values
  (9101, 'DEMO01', '示范市第一中学', 'S0201', '篮球组', '年度计划', 101, 1, '2024', '', '2024', 1,
   '篮球组-年度计划-孙教练-2024', '篮球组-年度计划-孙教练-2024.pdf', 1, '2024-01-08 14:00:00', '31.6KB'),
  (9102, 'DEMO01', '示范市第一中学', 'S0201', '篮球组', '周计划', 104, 1, '2024', '03', '2024-03-04', 1,
   '篮球组-周计划-孙教练-20240304', '篮球组-周计划-孙教练-20240304.pdf', 1, '2024-03-02 16:20:00', '17.3KB');

-- The documents' own content: a one-page PDF.
update Info_Coach_Plans set Content = 'JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2JqCjIgMCBvYmoKPDwgL1R5cGUgL1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2JqCjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAgUiAvTWVkaWFCb3ggWzAgMCA1OTUgODQyXSAvQ29udGVudHMgNCAwIFIgL1Jlc291cmNlcyA8PCAvRm9udCA8PCAvRjEgNSAwIFIgPj4gPj4gPj4KZW5kb2JqCjQgMCBvYmoKPDwgL0xlbmd0aCA2NiA+PgpzdHJlYW0KQlQgL0YxIDE4IFRmIDcyIDc2MCBUZCAoQ29hY2ggdHJhaW5pbmcgcGxhbiAtIGRlbW8gZG9jdW1lbnQpIFRqIEVUCmVuZHN0cmVhbQplbmRvYmoKNSAwIG9iago8PCAvVHlwZSAvRm9udCAvU3VidHlwZSAvVHlwZTEgL0Jhc2VGb250IC9IZWx2ZXRpY2EgPj4KZW5kb2JqCnhyZWYKMCA2CjAwMDAwMDAwMDAgNjU1MzUgZiAKMDAwMDAwMDAwOSAwMDAwMCBuIAowMDAwMDAwMDU4IDAwMDAwIG4gCjAwMDAwMDAxMTUgMDAwMDAgbiAKMDAwMDAwMDI0MSAwMDAwMCBuIAowMDAwMDAwMzU3IDAwMDAwIG4gCnRyYWlsZXIKPDwgL1NpemUgNiAvUm9vdCAxIDAgUiA+PgpzdGFydHhyZWYKNDI3CiUlRU9GCg=='
  where OrgID = 'DEMO01' and DocID between 9001 and 9199 and Content = '';
