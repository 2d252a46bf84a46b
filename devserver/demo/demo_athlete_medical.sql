-- The six sections of the demo's medical records that have none yet, stored as
-- the client's save stores them: Base64 of the code-page-936 text, every line
-- followed by CR LF. The texts, line by line:
--   A00012 2024-05-20:
--     Described: 右膝拉伤后复查，训练中已无明显疼痛。
--     Checked: 右膝无肿胀，关节活动正常。 / 浮髌试验阴性。
--     Special: 右膝核磁共振：未见韧带损伤。
--     Physiological: 血常规正常。 / 肌酸激酶 180 U/L。
--     Diagnose: 右膝拉伤已恢复。 / 可恢复正常训练。
--     Adviced: 第一周训练量控制在平时的七成， / 训练前充分热身，训练后冰敷。
--   A00024 2024-04-02:
--     Described: 发热一天，咽痛，乏力。
--     Checked: 体温38.2℃，咽部充血，双肺呼吸音清。
--     Special: 无。
--     Physiological: 白细胞 9.8×10^9/L，中性粒细胞比例偏高。
--     Diagnose: 上呼吸道感染。 / 口服药物治疗，休训三天。
--     Adviced: 退热后三天内只做恢复性训练， / 注意补水和休息。
update tbAthlete_Medical set
  Described = '09LPpcCtycu687i0sumjrNG1wbfW0NLRzt7D98/UzNvNtKGjDQo=',
  Checked = '09LPpc7e1tfVzaOsudi92rvutq/V/bOjoaMNCrih98bK1NHp0vXQ1KGjDQo=',
  Special = '09LPpbrLtMW5stXxo7rOtLz7yM20+Mvwycuhow0K',
  Physiological = '0aqzo7nm1f2zo6GjDQq8ocvhvKTDuCAxODAgVS9MoaMNCg==',
  Diagnose = '09LPpcCtycvS0bvWuLShow0Kv8m71ri01f2zo9G1wbehow0K',
  Adviced = 'tdrSu9bc0bXBt8G/v9jWxtTaxr3KsbXExt+zyaOsDQrRtcG3x7Cz5LfWyMjJ7aOs0bXBt7rzsfm386GjDQo='
where OrgID = 'DEMO01' and AthleteID = 'A00012' and TrainingDate = '2024-05-20';
update tbAthlete_Medical set
  Described = 't6LIyNK7zOyjrNHKzbSjrLemwaahow0K',
  Checked = 'zOXOwjM4LjKh5qOs0cqyv7Pk0aqjrMurt8669M780vTH5aGjDQo=',
  Special = 'zt6how0K',
  Physiological = 'sNfPuLD7IDkuOKHBMTBeOS9Mo6zW0NDUwaPPuLD7scjA/caruN+how0K',
  Diagnose = 'yc+69M78tcC40Mi+oaMNCr/at/7Sqc7v1s7BxqOs0N3Rtcj9zOyhow0K',
  Adviced = 'zcvIyLrzyP3M7MTa1rvX9rvWuLTQ1NG1wbejrA0K16LS4rK5y666zdDdz6Khow0K'
where OrgID = 'DEMO01' and AthleteID = 'A00024' and TrainingDate = '2024-04-02';
