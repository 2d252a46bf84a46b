-- The athletes' register facts stand in their own row (tbAthlete_Info),
-- where the registration papers and lists read them and the record shows
-- and saves them. The generated values of the record fill the columns the
-- earlier seeds left empty, and are then dropped from the extras.

-- The shooting athletes of the sports school, who have no generated values.
update tbAthlete_Info set fCSLY = substr(IDCardNo, 7, 4) || '-' || substr(IDCardNo, 11, 2) || '-' || substr(IDCardNo, 13, 2),
  fQG = '示范省示范市', fCSDD = '示范市人民医院', fcxsj = '2018-09', fXTXMC = '示范市体育运动学校', fXRXSJ = '2019-09',
  fBKDD = '高一', fXJDAH = 'XJ' || substr(fGlid, 3), fFKBCS = '示范市公安局体育路派出所', fFKBH = '110120' || substr(fGlid, 4),
  fJZXM = substr(fXM, 1, 1) || '志强', fJZSJ = '1365217' || substr(fGlid, 3), fJZDW = '示范市电力公司',
  fJTDZ = '示范市体育路' || cast(substr(fGlid, 3) as integer) || '号'
where OrgID = 'DEMO01' and fGlid in ('SH0001', 'SH0002', 'SH0003');

-- The generated values, into the columns still empty.
create temporary table register_columns (InfoKey text, ColumnName text);
insert into register_columns (InfoKey, ColumnName) values
  ('birthaddress', 'fCSDD'), ('nativeplace', 'fQG'), ('school', 'fXTXMC'), ('schoolstarttime', 'fXRXSJ'),
  ('trainingtime', 'fcxsj'), ('schoolid', 'fXJDAH'), ('schoolgrade', 'fBKDD'), ('policestation', 'fFKBCS'),
  ('householdno', 'fFKBH'), ('parentname', 'fJZXM'), ('parenttele', 'fJZSJ'), ('parentunit', 'fJZDW'),
  ('familyaddress', 'fJTDZ');
update tbAthlete_Info set fCSDD = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'birthaddress' order by e.rowid desc limit 1), fCSDD)
  where trim(ifnull(fCSDD, '')) = '';
update tbAthlete_Info set fQG = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'nativeplace' order by e.rowid desc limit 1), fQG)
  where trim(ifnull(fQG, '')) = '';
update tbAthlete_Info set fXTXMC = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'school' order by e.rowid desc limit 1), fXTXMC)
  where trim(ifnull(fXTXMC, '')) = '';
update tbAthlete_Info set fXRXSJ = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'schoolstarttime' order by e.rowid desc limit 1), fXRXSJ)
  where trim(ifnull(fXRXSJ, '')) = '';
update tbAthlete_Info set fcxsj = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'trainingtime' order by e.rowid desc limit 1), fcxsj)
  where trim(ifnull(fcxsj, '')) = '';
update tbAthlete_Info set fXJDAH = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'schoolid' order by e.rowid desc limit 1), fXJDAH)
  where trim(ifnull(fXJDAH, '')) = '';
update tbAthlete_Info set fBKDD = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'schoolgrade' order by e.rowid desc limit 1), fBKDD)
  where trim(ifnull(fBKDD, '')) = '';
update tbAthlete_Info set fFKBCS = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'policestation' order by e.rowid desc limit 1), fFKBCS)
  where trim(ifnull(fFKBCS, '')) = '';
update tbAthlete_Info set fFKBH = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'householdno' order by e.rowid desc limit 1), fFKBH)
  where trim(ifnull(fFKBH, '')) = '';
update tbAthlete_Info set fJZXM = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'parentname' order by e.rowid desc limit 1), fJZXM)
  where trim(ifnull(fJZXM, '')) = '';
update tbAthlete_Info set fJZSJ = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'parenttele' order by e.rowid desc limit 1), fJZSJ)
  where trim(ifnull(fJZSJ, '')) = '';
update tbAthlete_Info set fJZDW = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'parentunit' order by e.rowid desc limit 1), fJZDW)
  where trim(ifnull(fJZDW, '')) = '';
update tbAthlete_Info set fJTDZ = ifnull((select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = tbAthlete_Info.OrgID
    and e.fGlid = tbAthlete_Info.fGlid and e.InfoKey = 'familyaddress' order by e.rowid desc limit 1), fJTDZ)
  where trim(ifnull(fJTDZ, '')) = '';
delete from tbAthlete_Info_Extra where InfoKey in (select InfoKey from register_columns) or InfoKey = 'curschool';
drop table register_columns;

-- One 参赛年龄 per athlete: the register's fGL, which the record shows and the
-- papers print, also for the athletes whose seeds gave only the year of birth.
update tbAthlete_Info set fGL = BirthYear where ifnull(fGL, '') = '' and ifnull(BirthYear, '') <> '';

-- A school grade for every athlete whose seed gave none: the grade the
-- birth date (the identity number's, else the register's) gives in the
-- school year of the day, which starts on 1 September.
update tbAthlete_Info set fBKDD = (
    select case
      when g < 1 then '学前'
      when g <= 6 then substr('一二三四五六', g, 1) || '年级'
      when g <= 9 then '初' || substr('一二三', g - 6, 1)
      when g <= 12 then '高' || substr('一二三', g - 9, 1)
      when g <= 16 then '大学' || substr('一二三四', g - 12, 1) || '年级'
      else '已毕业' end
    from (select cast(strftime('%Y', date('now', 'localtime', '-8 months')) as integer)
        - cast(strftime('%Y', date(b, '-8 months')) as integer) - 6 as g
      from (select case
          when IDCardNo glob '[0-9][0-9][0-9][0-9][0-9][0-9][12][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]?'
            then substr(IDCardNo, 7, 4) || '-' || substr(IDCardNo, 11, 2) || '-' || substr(IDCardNo, 13, 2)
          when ifnull(fCSLY, '') glob '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]*' then substr(fCSLY, 1, 10)
          when ifnull(fCSLY, '') glob '[12][0-9][0-9][0-9]-[01][0-9]*' then substr(fCSLY, 1, 7) || '-01'
          else ifnull(nullif(BirthYear, ''), '2010') || '-06-30' end as b)))
  where trim(ifnull(fBKDD, '')) = '';
