-- Demo athletes of the demo city: 300 registered athletes over the demo
-- units and sports, made by one recursive statement.
create table if not exists tbAthlete_Info (
  OrgID text not null, fGlid text not null, fXM text, fXB text, fDBDW text, fDBDW2 text default '',
  fCSXM text, fCSLY text default '', IDCardNo text, BirthYear text, Coach text default '', AthleteType integer,
  Status integer default 0, StatusText text default '', fType integer default 0, Schoolid text default '',
  SchoolStatus integer default 0
);

with recursive n(i) as (select 1 union all select i + 1 from n where i < 300)
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, Coach, AthleteType, Status,
  StatusText, fType, Schoolid)
select 'DEMO01', printf('A%05d', i),
  substr('王李张刘陈杨赵黄周吴', i % 10 + 1, 1) || substr('明华强芳静军磊洋勇艳', (i / 10) % 10 + 1, 1)
    || substr('一二三四五六七八九十', (i / 100) % 10 + 1, 1),
  case when i % 2 = 0 then '男' else '女' end,
  case i % 3 when 0 then '示范市体育运动学校' when 1 then '示范县体育局' else '示范市第一中学' end,
  case i % 4 when 0 then '田径' when 1 then '游泳' when 2 then '篮球' else '乒乓球' end,
  printf('110101%04d0101%04d', 2005 + i % 10, i), printf('%d', 2005 + i % 10),
  case i % 2 when 0 then '李教练' else '' end, 11, i % 5,
  case i % 5 when 0 then '待申报' when 1 then '已申报' when 2 then '待审核' when 3 then '未通过' else '已通过' end,
  i % 2, case i % 3 when 0 then 'SCH01' else '' end
from n;
