-- The result documents of the on-site demo game's athletics finals as the
-- organiser confirmed them: the start and result lists of the high jump and
-- the long jump, and the rank list of the 100 m final, stored as files.
insert into Info_Doc_Type (DocType, DocTypeName) values (32, '成绩单'), (35, '名次单');

insert into IRS_Processing_Docs (OrgID, GameID, SportID, Arrange_No, DocType, FileName, DocTime, DocSize, DocStatus,
  DocUrl, EventID, Gamedate, ProcessedUser, ProcessTime) values
  ('DEMO03', 29, 'XTJ', 2, 31, '田径女子甲组跳高秩序单-决赛-20240601-0940.PDF', '2024-05-31 18:10', '38', 11, '',
   'XTJ02', '2024-06-01', '13800000001', '2024-05-31 18:35'),
  ('DEMO03', 29, 'XTJ', 2, 32, '田径女子甲组跳高成绩单-决赛-20240601-0940.PDF', '2024-06-01 11:20', '52', 11, '',
   'XTJ02', '2024-06-01', '13800000001', '2024-06-01 11:45'),
  ('DEMO03', 29, 'XTJ', 3, 32, '田径女子甲组跳远成绩单-决赛-20240601-1430.PDF', '2024-06-01 16:05', '49', 11, '',
   'XTJ03', '2024-06-01', '13800000001', '2024-06-01 16:30'),
  ('DEMO03', 29, 'XTJ', 4, 35, '田径男子甲组100米名次单-决赛-20240602-1500.PDF', '2024-06-02 15:40', '44', 11, '',
   'XTJ01', '2024-06-02', '13800000001', '2024-06-02 16:05');

-- They went through the processing queue as every upload does.
insert into IRS_Processing_Queue (OrgID, GameID, SportID, EventID, Arrange_No, DocType, Gamedate, ProcessIP)
  select OrgID, GameID, SportID, EventID, Arrange_No, DocType, Gamedate, '192.168.1.20' from IRS_Processing_Docs
  where OrgID = 'DEMO03' and GameID = 29 and SportID = 'XTJ' and Arrange_No <> 1 and DocType in (31, 32, 35);
