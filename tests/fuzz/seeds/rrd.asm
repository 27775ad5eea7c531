        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RRD
        rrd
LBL2 Rrd
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
