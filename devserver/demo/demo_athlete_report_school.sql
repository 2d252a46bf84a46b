-- Demo rows of the athlete page's reports (school).

-- Medical records of A00009 in this year, the last and an earlier one, so that
-- the three period prints of the medical tab differ; the sections as the client's save stores them
-- (Base64 of the code-page-936 text, every line followed by CR LF). The texts:
--   this year, 02-10 (腰部酸痛，理疗一周):
--     Described: 训练后腰部酸痛三天。
--     Checked: 腰部肌肉紧张，无放射痛。
--     Special: 腰椎X线片：未见异常。
--     Physiological: 尿常规正常。
--     Diagnose: 腰肌劳损。 / 理疗，减少腰部负重训练一周。
--     Adviced: 加强核心力量练习， / 训练后做好放松拉伸。
--   last year, 09-15 (左踝扭伤，休训两周):
--     Described: 左踝扭伤。
--     Checked: 左踝外侧肿胀，压痛明显。
--     Special: 左踝X线片：未见骨折。
--     Physiological: 无。
--     Diagnose: 左踝外侧韧带扭伤。 / 冰敷、加压包扎，休训两周。
--     Adviced: 恢复期佩戴护踝， / 逐步恢复跑跳训练。
--   2021-06-18 (入队体检), only two sections stored:
--     Described: 入队体检。
--     Diagnose: 体检合格。
insert into tbAthlete_Medical (OrgID, SchoolID, AthleteID, TrainingDate, Details, Described, Checked, Special,
  Physiological, Diagnose, Adviced) values
  ('DEMO01', 'SCH01', 'A00009', strftime('%Y', 'now') || '-02-10', '腰部酸痛，理疗一周',
   '0bXBt7rz0fyyv8vhzbTI/czsoaMNCg==',
   '0fyyv7yhyOK99NXFo6zO3rfFyeTNtKGjDQo=',
   '0fzXtVjP38aso7rOtLz70uyzo6GjDQo=',
   'xPKzo7nm1f2zo6GjDQo=',
   '0fy8ocDNy/Chow0KwO3BxqOsvPXJ2dH8sr+4utbY0bXBt9K71tyhow0K',
   'vNPHv7rL0MTBpsG/wbfPsKOsDQrRtcG3uvPX9rrDt8XLycCtyeyhow0K'),
  ('DEMO01', 'SCH01', 'A00009', (cast(strftime('%Y', 'now') as integer) - 1) || '-09-15', '左踝扭伤，休训两周',
   '1/P118Wkycuhow0K',
   '1/P1183isuDW19XNo6zRuc20w/fP1KGjDQo=',
   '1/P111jP38aso7rOtLz7ucfV26GjDQo=',
   'zt6how0K',
   '1/P1183isuDIzbT4xaTJy6GjDQqx+bfzoaK809G5sPzU+qOs0N3RtcG91tyhow0K',
   'u9a4tMbaxeW097uk9dejrA0K1vCyvbvWuLTF3Mz40bXBt6GjDQo='),
  ('DEMO01', 'SCH01', 'A00009', '2021-06-18', '入队体检',
   'yOu208zlvOyhow0K', '', '', '', 'zOW87LrPuPGhow0K', '');
