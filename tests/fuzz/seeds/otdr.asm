        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        OTDR
        otdr
LBL2 Otdr
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
