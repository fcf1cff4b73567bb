#!/usr/bin/env python3
"""A stand-in NEIS meal service for scripts/screenshot-calendar: lunch on every weekday of the asked range
and breakfast and dinner beside it, in the service's reply shape; below /slow it answers only after a minute
(for pictures of cards still loading). Usage: screenshot-calendar-neis.py PORT"""
import datetime
import json
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LUNCHES = [
    ["현미밥", "쇠고기미역국", "닭갈비", "시금치나물", "배추김치", "요구르트"],
    ["카레라이스", "유부장국", "치킨너겟", "깍두기", "바나나"],
    ["비빔밥", "계란국", "떡갈비", "열무김치", "귤"],
    ["잡곡밥", "된장찌개", "고등어구이", "콩나물무침", "배추김치", "우유"],
    ["짜장면", "짬뽕국물", "군만두", "단무지", "수박"],
]


def row(day, code, dishes, calories):
    ymd = day.strftime("%Y%m%d")
    return {"ATPT_OFCDC_SC_CODE": "B10", "SD_SCHUL_CODE": "7010057", "SCHUL_NM": "서울한빛초등학교",
            "MMEAL_SC_CODE": code, "MMEAL_SC_NM": {"1": "조식", "2": "중식", "3": "석식"}[code],
            "MLSV_YMD": ymd, "DDISH_NM": "<br/>".join(dishes), "CAL_INFO": calories,
            "NTR_INFO": "탄수화물(g) : 92.4<br/>단백질(g) : 28.7<br/>지방(g) : 17.2<br/>칼슘(mg) : 215.3",
            "MLSV_FROM_YMD": ymd, "MLSV_TO_YMD": ymd}


class Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/slow"):
            time.sleep(60)
        query = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query)
        first = datetime.datetime.strptime(query["MLSV_FROM_YMD"][0], "%Y%m%d").date()
        last = datetime.datetime.strptime(query["MLSV_TO_YMD"][0], "%Y%m%d").date()
        rows = []
        day = first
        while day <= last:
            if day.weekday() < 5:
                rows.append(row(day, "2", LUNCHES[day.day % len(LUNCHES)], "%.1f Kcal" % (600 + day.day * 3.3)))
                if day.weekday() < 5:
                    rows.append(row(day, "1", ["전복죽", "김자반", "배추김치"], "420.2 Kcal"))
                    rows.append(row(day, "3", ["김치볶음밥", "어묵국", "계란후라이"], "655.4 Kcal"))
            day += datetime.timedelta(days=1)
        head = {"head": [{"list_total_count": len(rows)},
                         {"RESULT": {"CODE": "INFO-000", "MESSAGE": "정상 처리되었습니다."}}]}
        body = json.dumps({"mealServiceDietInfo": [head, {"row": rows}]}, ensure_ascii=False).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json;charset=UTF-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()
